// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

// A small file system of the test's own, 1 MiB in memory, where this machine lets a test
// mount one (as root; elsewhere isMounted() is false and the test skips). fillLeaving()
// fills it until exactly so many bytes are free; the filler goes with clear() or the disk.
class SmallDisk
{
public:
    SmallDisk()
    {
        isMountedHere = folder.isValid()
                        && run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                         QStringLiteral("-o"), QStringLiteral("size=1m"),
                                                         QStringLiteral("tmpfs"), folder.path()});
    }
    ~SmallDisk()
    {
        if (isMountedHere)
            run(QStringLiteral("umount"), {folder.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return isMountedHere; }
    QString path() const { return folder.path(); }
    QString filePath(const QString& name) const { return folder.filePath(name); }

    bool fillLeaving(qint64 bytesLeft)
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        while (QStorageInfo(path()).bytesAvailable() > bytesLeft) {
            if (filler.write(page) != page.size())
                break;
        }
        return QStorageInfo(path()).bytesAvailable() == bytesLeft;
    }
    void clear() { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return folder.filePath(QStringLiteral("filler")); }

    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QTemporaryDir folder;
    bool isMountedHere = false;
};
