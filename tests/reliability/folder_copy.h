// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A private copy of one of the game's generated data folders ("Cards", "Sounds") in a
// temporary folder, which is then the current directory the game looks in. One file at a
// time can be taken away and put back, so each case needs no copy of its own.
class FolderCopy
{
public:
    FolderCopy(const QString& sourceRoot, const QString& name) : name(name)
    {
        const QDir source(sourceRoot + QLatin1Char('/') + name);
        QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = folder() + source.relativeFilePath(from);
            QDir().mkpath(QFileInfo(to).path());
            isComplete = QFile::copy(from, to) && isComplete;
            ++fileCount;
        }
        QDir().mkpath(aside.path());
    }

    bool isValid() const { return root.isValid() && isComplete && fileCount > 0; }
    // The folder that holds the copy: the current directory for the game.
    QString rootPath() const { return root.path(); }
    // The copied folder itself, with a trailing slash.
    QString folder() const { return root.path() + QLatin1Char('/') + name + QLatin1Char('/'); }

    // Takes one file (a path inside the copied folder) away until it is put back.
    bool hide(const QString& file)
    {
        hidden = file;
        return QFile::rename(folder() + file, asidePath());
    }
    bool putBack()
    {
        const bool isBack = QFile::rename(asidePath(), folder() + hidden);
        hidden.clear();
        return isBack;
    }

private:
    QString asidePath() const { return aside.filePath(QString(hidden).replace(u'/', u'_')); }

    QTemporaryDir root;
    QTemporaryDir aside;
    QString name;
    QString hidden;
    int fileCount = 0;
    bool isComplete = true;
};

// Puts the hidden file back and the current directory back to where it was, whatever the
// test's outcome.
class HiddenFile
{
public:
    HiddenFile(FolderCopy& copy, const QString& file)
        : copy(copy), before(QDir::currentPath()), isHidden(copy.hide(file))
    {
        QDir::setCurrent(copy.rootPath());
    }
    ~HiddenFile()
    {
        QDir::setCurrent(before);
        if (isHidden)
            copy.putBack();
    }
    HiddenFile(const HiddenFile&) = delete;
    HiddenFile& operator=(const HiddenFile&) = delete;

    bool isValid() const { return isHidden; }

private:
    FolderCopy& copy;
    QString before;
    bool isHidden;
};
