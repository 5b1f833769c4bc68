// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/one_table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

namespace {
// The file the table of this name is called through, in the user's runtime folder: a folder
// only its owner can enter, so no one else can call the table or lay a trap under the name.
// Empty when there is no such folder.
QString callFilePath(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name + QStringLiteral(".call"));
}
} // namespace

OneTable::OneTable(const QString& key, QObject* parent)
    : QObject(parent),
      name(QStringLiteral("trivela-3cp-")
           + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16)))
{
    connect(&calls, &QFileSystemWatcher::fileChanged, this, &OneTable::anotherStarted);
}

OneTable::~OneTable()
{
    // Before the lock goes: the next table makes the file anew.
    if (!calls.files().isEmpty())
        QFile::remove(calls.files().constFirst());
}

bool OneTable::claim()
{
    lock = std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock")));
    // A running table keeps the key for hours; only a table that is gone gives it up.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        listenForCalls();
        return true;
    }
    const bool isHeldByAnother = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    if (!isHeldByAnother)
        return true;
    callTheRunningTable();
    return false;
}

void OneTable::listenForCalls()
{
    const QString path = callFilePath(name);
    if (path.isEmpty()) {
        qWarning("Later games cannot call this table to the front: no runtime folder");
        return;
    }
    // The lock is ours, so calls already in the file were meant for a table that is gone.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !calls.addPath(path))
        qWarning("Later games cannot call this table to the front: %s", qUtf8Printable(file.errorString()));
}

void OneTable::callTheRunningTable() const
{
    // Only a file the running table made is written to.
    QFile file(callFilePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        file.write("\n");
}
