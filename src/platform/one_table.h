// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

// One table at a time on the player's stored balance. Two tables started from the same
// balance would each store their own at Cash Out, and the later one would erase the other's
// result without a word; so a second game brings the first table to the front and ends.
// The tables that share a balance share a key (the settings file's path). A table that has
// ended, even by a crash, holds nothing.
// A later game calls the running table by adding a line to a file in the user's own runtime
// folder, which the table watches: Qt Core alone, where a local socket would have the game load
// Qt Network (and the Kerberos and proxy libraries it brings) at every start.
class OneTable : public QObject
{
    Q_OBJECT

public:
    explicit OneTable(const QString& key, QObject* parent = nullptr);
    ~OneTable() override;

    // True when no other table runs on this key: this one keeps the key until it is
    // destroyed and hears the games started after it. False when another table runs; it
    // has been asked to come to the front. A lock that cannot be made at all (no temporary
    // folder) lets the table run: it is no reason to refuse a game.
    bool claim();

signals:
    // Another game was started on this key while this table runs.
    void anotherStarted();

private:
    void listenForCalls();
    void callTheRunningTable() const;

    QString name;
    std::unique_ptr<QLockFile> lock;
    QFileSystemWatcher calls;
};
