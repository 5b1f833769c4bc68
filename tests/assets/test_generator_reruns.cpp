// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool runGenerator(const QString& into)
{
    QProcess generator;
    generator.start(QStringLiteral(TCP_ASSETGEN),
        {QStringLiteral("--assets"), into + QStringLiteral("/assets"),
            QStringLiteral("--built-in"), into + QStringLiteral("/built-in"),
            QStringLiteral("--icons"), into + QStringLiteral("/icons")});
    // No bound of its own: a generator that hangs is ended by ctest's time limit. A run takes
    // seconds, but minutes under a sanitizer on a busy machine.
    return generator.waitForFinished(-1) && generator.exitStatus() == QProcess::NormalExit
        && generator.exitCode() == 0;
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestGeneratorReruns : public QObject
{
    Q_OBJECT

private slots:
    void twoRunsWriteIdenticalFiles();
};

void TestGeneratorReruns::twoRunsWriteIdenticalFiles()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(runGenerator(first.path()));
    QVERIFY(runGenerator(second.path()));
    const QStringList files = filesUnder(first.path());
    // 53 cards and 16 banners, each also at two and three times the size; 262 sounds; 8 built-in
    // pictures, each also at two and three times the size, and the icon; 6 icons. The 16 banners
    // and the 8 built-in pictures (all of them have words) again for each of German, French and
    // Spanish, at every size.
    constexpr int scales = 3;
    QCOMPARE(files.size(), (53 + 16) * scales + 262 + 8 * scales + 1 + 6 + 3 * (16 + 8) * scales);
    QCOMPARE(filesUnder(second.path()), files);
    for (const QString& file : files) {
        const QByteArray bytes = contents(first.filePath(file));
        QVERIFY2(!bytes.isEmpty(), qPrintable(file));
        QVERIFY2(bytes == contents(second.filePath(file)), qPrintable(file));
    }
}

QTEST_MAIN(TestGeneratorReruns)
#include "test_generator_reruns.moc"
