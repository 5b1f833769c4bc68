// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/settings_store.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

// The per-user settings store as INI files in the user's configuration folder (on Linux
// $XDG_CONFIG_HOME/Trivela/<application>.ini), one file per application name. Every write is
// flushed at once through a temporary file and a rename, so a crash never leaves half a file,
// and is reported saved only once the file has been read back; a write that fails (a full
// disk) leaves the file as it was.
// A damaged file still gives every value whose line is whole; a file that cannot be read
// gives the fallback for every read.
class IniSettingsStore : public SettingsStore
{
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& fallback) const override;
    [[nodiscard]] SettingsWrite write(const QString& application, const QString& section,
                                      const QString& key, const QString& value) override;
    QString location(const QString& application) const override;

    // The file that holds an application's values.
    static QString filePath(const QString& application);

private:
    // The bytes of the file at path with name set to value, or nothing when Qt could not
    // make them.
    static std::optional<QByteArray> withValue(const QString& path, const QString& name,
                                               const QString& value);
    // What Qt compares to tell whether a file has changed since it read it.
    struct Stamp
    {
        bool exists;
        qint64 size;
        QDateTime modified;
    };
    static void markChanged(const QString& path, const Stamp& before);
};
