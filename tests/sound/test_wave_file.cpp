// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/alert_tone.h"
#include "sound/wave_file.h"

#include "sound/wave_writer.h"

#include <QTemporaryDir>
#include <QTest>

class TestWaveFile : public QObject
{
    Q_OBJECT

private slots:
    void readsPcm_data();
    void readsPcm();
    void refusesWhatIsNotPcm_data();
    void refusesWhatIsNotPcm();
    void readsFromDisk();
    void alertIsAShortTone();
};

void TestWaveFile::readsPcm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("milliseconds");
    // One second of mono 16-bit at 22050 Hz: 22050 frames of 2 bytes, 44100 bytes.
    const QByteArray second16(2 * 22050, '\x10');
    QTest::newRow("mono 16-bit") << waveFile(1, 22050, 16, second16) << 1 << 22050
                                 << 16 << 44100 << 1000;
    // Stereo 16-bit frames are 4 bytes, so 11025 frames at 44100 Hz last 250 ms.
    QTest::newRow("stereo 16-bit") << waveFile(2, 44100, 16, QByteArray(4 * 11025, '\x01'))
                                   << 2 << 44100 << 16 << 44100 << 250;
    // 4001 one-byte frames at 8000 Hz are 500.125 ms, reported as 500: the length is rounded down.
    QTest::newRow("mono 8-bit") << waveFile(1, 8000, 8, QByteArray(4001, '\x80')) << 1 << 8000
                                << 8 << 4001 << 500;
    // The 3-byte chunk has a pad byte after it, which the parser must skip to find fmt.
    QTest::newRow("odd chunk before fmt")
        << waveFile(1, 22050, 16, second16, 1, QByteArray("LIST\x03\0\0\0abc\0", 12)) << 1
        << 22050 << 16 << 44100 << 1000;
    // The extensible format tag is read as PCM.
    QTest::newRow("extensible tag") << waveFile(1, 22050, 16, second16, 0xFFFE) << 1 << 22050
                                    << 16 << 44100 << 1000;
    // Cutting 22051 bytes leaves 22049 data bytes, an odd count; the parser keeps 11024 whole
    // frames, 22048 bytes, 499.9 ms, reported as 499.
    QTest::newRow("truncated data keeps whole frames")
        << waveFile(1, 22050, 16, second16).chopped(22051) << 1 << 22050 << 16
        << 22048 << 499;
}

void TestWaveFile::readsPcm()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, dataBytes);
    QFETCH(int, milliseconds);
    const std::optional<WaveSound> sound = parseWave(bytes);
    QVERIFY(sound);
    QCOMPARE(sound->format.channels, channels);
    QCOMPARE(sound->format.sampleRate, rate);
    QCOMPARE(sound->format.bitsPerSample, bits);
    QCOMPARE(sound->samples.size(), dataBytes);
    QCOMPARE(sound->length().count(), milliseconds);
}

void TestWaveFile::refusesWhatIsNotPcm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray data(400, '\x02');
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is not a sound at all");
    // In the header waveFile writes, offset 8 is the form type, 12 the fmt chunk id and 36 the
    // data chunk id; the rows below overwrite them.
    QTest::newRow("RIFF but not WAVE") << waveFile(1, 22050, 16, data).replace(8, 4, "AVI ");
    QTest::newRow("header only") << waveFile(1, 22050, 16, data).left(20);
    QTest::newRow("no data chunk") << waveFile(1, 22050, 16, data).replace(36, 4, "junk");
    QTest::newRow("no fmt chunk") << waveFile(1, 22050, 16, data).replace(12, 4, "junk");
    QTest::newRow("no samples") << waveFile(1, 22050, 16, QByteArray());
    QTest::newRow("24-bit") << waveFile(1, 22050, 24, data);
    QTest::newRow("float") << waveFile(1, 22050, 16, data, 3);
    QTest::newRow("ADPCM") << waveFile(1, 22050, 16, data, 2);
    // 1200 zero bytes are 100 whole six-channel frames, so the data is refused for its channel
    // count alone.
    QTest::newRow("six channels") << waveFile(6, 22050, 16, QByteArray(1200, '\0'));
    QTest::newRow("rate 0") << waveFile(1, 0, 16, data);
}

void TestWaveFile::refusesWhatIsNotPcm()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseWave(bytes));
}

void TestWaveFile::readsFromDisk()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"tone.wav"_qs);
    // The file does not exist yet, so reading fails.
    QVERIFY(!readWaveFile(path));
    QVERIFY(writeFile(path, toneWave(300)));
    const std::optional<WaveSound> sound = readWaveFile(path);
    QVERIFY(sound);
    QCOMPARE(sound->length().count(), 300);
    // A folder path also gives no sound.
    QVERIFY(!readWaveFile(folder.path()));
}

void TestWaveFile::alertIsAShortTone()
{
    const WaveSound tone = alertTone();
    // The tone holds whole frames only.
    QCOMPARE(tone.samples.size() % tone.format.bytesPerFrame(), 0);
    QVERIFY(tone.length() >= std::chrono::milliseconds(100));
    QVERIFY(tone.length() <= std::chrono::milliseconds(500));
    // Fewer than half of its bytes are zero, so the tone is not mostly silence.
    QVERIFY(tone.samples.count('\0') < tone.samples.size() / 2);
}

QTEST_GUILESS_MAIN(TestWaveFile)
#include "test_wave_file.moc"
