// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/settings_store.h"

#include <QMap>
#include <QSet>
#include <QString>

// A settings store that lives in memory, for tests: values by "application/section/key".
// A key named in `unwritable` refuses every write and keeps the value it had.
class MemorySettingsStore final : public SettingsStore
{
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& fallback) const override
    {
        return values.value(path(application, section, key), fallback);
    }

    [[nodiscard]] SettingsWrite write(const QString& application, const QString& section,
                                      const QString& key, const QString& value) override
    {
        const QString where = path(application, section, key);
        ++writes;
        if (unwritable.contains(where))
            return SettingsWrite::failed(application + QStringLiteral(".ini"), failureReason);
        values.insert(where, value);
        return SettingsWrite::saved();
    }

    QString location(const QString& application) const override
    {
        return application + QStringLiteral(".ini");
    }

    // The game's own values, the ones the table and the sound manager keep.
    QString game(const QString& key) const
    {
        return values.value(path(storedKeys::gameApplication, storedKeys::gameSection, key));
    }

    void setGame(const QString& key, const QString& value)
    {
        values.insert(path(storedKeys::gameApplication, storedKeys::gameSection, key), value);
    }

    static QString path(const QString& application, const QString& section, const QString& key)
    {
        return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
    }

    void refuseWrites(const QString& application, const QString& section, const QString& key)
    {
        unwritable.insert(path(application, section, key));
    }

    QMap<QString, QString> values;
    int writes = 0; // attempted, saved or not
    QSet<QString> unwritable;
    QString failureReason = QStringLiteral("the disk is full");
};
