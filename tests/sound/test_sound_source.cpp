// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sound_source.h"

#include <QTest>

// What a sink reads for a sound: the samples, then silence that never ends.
class TestSoundSource : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSoundThenSilence_data();
    void readsTheSoundThenSilence();
    void isNeverAtItsEnd();
};

void TestSoundSource::readsTheSoundThenSilence_data()
{
    QTest::addColumn<QAudioFormat::SampleFormat>("sampleFormat");
    QTest::addColumn<int>("readSize");
    QTest::addColumn<char>("silence");
    // Reads that end inside the sound, on its last byte, and far past it.
    for (const int readSize : {3, 10, 64}) {
        QTest::addRow("16-bit, reads of %d", readSize) << QAudioFormat::Int16 << readSize << '\0';
        QTest::addRow("8-bit, reads of %d", readSize)
            << QAudioFormat::UInt8 << readSize << char(0x80);
    }
}

void TestSoundSource::readsTheSoundThenSilence()
{
    QFETCH(QAudioFormat::SampleFormat, sampleFormat);
    QFETCH(int, readSize);
    QFETCH(char, silence);
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(sampleFormat);
    const QByteArray sound("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10);
    SoundSource source(sound, format, nullptr);
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(source.bytesAvailable(), sound.size());
    QCOMPARE(source.size(), sound.size());
    QByteArray heard;
    while (heard.size() < 100) {
        const QByteArray chunk = source.read(readSize);
        QCOMPARE(chunk.size(), readSize);
        heard += chunk;
    }
    QCOMPARE(heard.left(sound.size()), sound);
    QCOMPARE(heard.mid(sound.size()), QByteArray(heard.size() - sound.size(), silence));
    QCOMPARE(source.bytesAvailable(), 0);
}

// A source at its end would make Qt 6.4's PulseAudio sink ask the server to drain the stream.
void TestSoundSource::isNeverAtItsEnd()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    SoundSource source(QByteArray(4, '\x7f'), format, nullptr);
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QVERIFY(!source.atEnd());
    QCOMPARE(source.read(4000).size(), 4000);
    QVERIFY(!source.atEnd());
    QVERIFY(source.isSequential());
}

QTEST_GUILESS_MAIN(TestSoundSource)
#include "test_sound_source.moc"
