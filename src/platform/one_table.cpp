// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/one_table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

namespace {
constexpr int callTimeoutMs = 2000;
}

OneTable::OneTable(const QString& key, QObject* parent)
    : QObject(parent),
      name(QStringLiteral("trivela-3cp-")
           + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16)))
{
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server.nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            caller->disconnectFromServer();
            emit anotherStarted();
        }
    });
}

OneTable::~OneTable() = default;

bool OneTable::claim()
{
    lock = std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock")));
    // A running table keeps the key for hours; only a table that is gone gives it up.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // The lock is ours, so a server of this name is left over from a table that is gone.
        QLocalServer::removeServer(name);
        server.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server.listen(name))
            qWarning("Later games cannot call this table to the front: %s", qUtf8Printable(server.errorString()));
        return true;
    }
    const bool isHeldByAnother = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    if (!isHeldByAnother)
        return true;
    callTheRunningTable();
    return false;
}

void OneTable::callTheRunningTable() const
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(callTimeoutMs))
        socket.waitForDisconnected(callTimeoutMs);
}
