// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/settings_store.h"

#include <QMap>

// A settings store in memory that counts its writes.
class MemoryStore : public SettingsStore
{
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& fallback) const override
    {
        return values.value(application + u'|' + section + u'|' + key, fallback);
    }

    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override
    {
        values.insert(application + u'|' + section + u'|' + key, value);
        ++writes;
    }

    // The game's own values, the ones the sound manager keeps.
    QString game(const QString& key) const
    {
        return read(storedKeys::gameApplication, storedKeys::gameSection, key, QString());
    }
    void setGame(const QString& key, const QString& value)
    {
        values.insert(storedKeys::gameApplication + u'|' + storedKeys::gameSection + u'|' + key,
                      value);
    }

    QMap<QString, QString> values;
    int writes = 0;
};
