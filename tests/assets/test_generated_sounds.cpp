// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

const QString soundDir = QStringLiteral(TCP_ASSET_DIR "/Sounds/");
// Every file must be at this rate; a file's length in seconds is its sample count divided by it,
// so 44100 data bytes give 22050 samples and exactly 1.0 s.
constexpr int sampleRate = 22050;
constexpr int minus1dBFS = 29204; // 32767 * 10^(-1/20)

// Files named first.wav to last.wav in a folder; each must last between shortest and longest
// seconds, both ends included.
struct Folder
{
    const char* name;
    int first;
    int last;
    double shortest; // seconds
    double longest;
};

// Numbers in each folder as the sound manager asks for them; misc holds about and super.
constexpr Folder folders[] = {
    {"startup", 1, 35, 0.8, 3.0},
    {"quitting", 1, 35, 0.8, 3.0},
    {"big win", 1, 35, 0.8, 3.0},
    {"small win", 1, 50, 0.2, 0.999},
    {"nothing", 1, 70, 0.2, 1.5},
    {"reset creds", 1, 31, 0.3, 1.5},
    {"misc", 2, 2, 0.5, 3.0},
    {"misc", 3, 7, 2.0, 3.999},
};

// isPcmMono16 stays false when the header fails any check, so one flag covers every rejection;
// rate and data are set only when the RIFF frame itself matched.
struct Wave
{
    bool isPcmMono16 = false;
    int rate = 0;
    QByteArray data;
};

quint32 word32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 word16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Our files are the plain 44-byte layout: RIFF, one fmt block, one data block.
Wave readWave(const QByteArray& file)
{
    Wave wave;
    // The outer size word must equal the file's size minus the 8 bytes of RIFF and that word, and
    // "data" must sit at byte 36, which holds only when the fmt block is exactly 16 bytes long.
    if (file.size() < 44 || !file.startsWith("RIFF") || file.mid(8, 8) != "WAVEfmt "
        || file.mid(36, 4) != "data" || word32(file, 4) != quint32(file.size() - 8))
        return wave;
    // Format 1 is PCM; one channel at 16 bits gives a block of 2 bytes per sample.
    wave.isPcmMono16 = word32(file, 16) == 16 && word16(file, 20) == 1 && word16(file, 22) == 1
        && word16(file, 34) == 16 && word16(file, 32) == 2;
    wave.rate = int(word32(file, 24));
    wave.data = file.mid(44);
    // A data size that disagrees with the bytes after the header also rejects the file, so
    // trailing or missing bytes are caught.
    if (qsizetype(word32(file, 40)) != wave.data.size())
        wave.isPcmMono16 = false;
    return wave;
}

qint16 sampleAt(const QByteArray& data, qsizetype index)
{
    return qFromLittleEndian<qint16>(data.constData() + 2 * index);
}

} // namespace

class TestGeneratedSounds : public QObject
{
    Q_OBJECT

private slots:
    void soundIsCleanPcm_data();
    void soundIsCleanPcm();
    void numbersOfAFolderDiffer_data();
    void numbersOfAFolderDiffer();
    void wholeSetStaysSmall();
};

void TestGeneratedSounds::soundIsCleanPcm_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    // misc has two entries, 2.wav alone and 3.wav to 7.wav, each with its own length range.
    for (const Folder& folder : folders) {
        for (int number = folder.first; number <= folder.last; ++number) {
            const QString name = QStringLiteral("%1/%2.wav").arg(QLatin1String(folder.name)).arg(number);
            QTest::newRow(qPrintable(name)) << soundDir + name << folder.shortest << folder.longest;
        }
    }
}

void TestGeneratedSounds::soundIsCleanPcm()
{
    QFETCH(QString, path);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QVERIFY(file.permissions() & QFileDevice::ReadOther);
    const Wave wave = readWave(file.readAll());
    QVERIFY(wave.isPcmMono16);
    QCOMPARE(wave.rate, sampleRate);
    // An empty data block gives 0 seconds, which fails the length check before sampleAt reads
    // index -1.
    const qsizetype samples = wave.data.size() / 2;
    const double seconds = double(samples) / sampleRate;
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
    int peak = 0;
    for (qsizetype i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(int(sampleAt(wave.data, i))));
    QVERIFY2(peak <= minus1dBFS, qPrintable(QString::number(peak)));
    // The peak must exceed one eighth of the ceiling, 3650 of 32767, so a near-silent file fails.
    QVERIFY2(peak > minus1dBFS / 8, "not silent");
    // Faded in and out: the first and last samples are at rest, so nothing clicks.
    QVERIFY(std::abs(sampleAt(wave.data, 0)) <= 16);
    QVERIFY(std::abs(sampleAt(wave.data, samples - 1)) <= 16);
}

void TestGeneratedSounds::numbersOfAFolderDiffer_data()
{
    QTest::addColumn<QString>("folder");
    for (const char* name : {"startup", "quitting", "big win", "small win", "nothing",
             "reset creds", "misc"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestGeneratedSounds::numbersOfAFolderDiffer()
{
    QFETCH(QString, folder);
    QSet<QByteArray> seen;
    int files = 0;
    // Misc is listed once here because this test reads every .wav in the folder, whatever its
    // number.
    QDirIterator it(soundDir + folder, {QStringLiteral("*.wav")});
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        seen.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        ++files;
    }
    QVERIFY(files > 0);
    // Equal SHA-256 hashes collapse in the set, so any two identical files in one folder make its
    // size smaller than the count.
    QCOMPARE(seen.size(), files);
}

void TestGeneratedSounds::wholeSetStaysSmall()
{
    qint64 total = 0;
    QDirIterator it(soundDir, {QStringLiteral("*.wav")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    QVERIFY(total > 0);
    // The limit is 20 MiB, 20971520 bytes, summed over every .wav in every subfolder.
    QVERIFY2(total < 20 * 1024 * 1024, qPrintable(QString::number(total)));
}

QTEST_MAIN(TestGeneratedSounds)
#include "test_generated_sounds.moc"
