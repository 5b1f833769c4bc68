// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"

#include "platform/abandoned_lock.h"

#include <QtGlobal>
#include <QSettings>

namespace {
// Groups the game's files in one folder of the user's configuration location.
const QString storeFolder = QStringLiteral("Trivela");

QString groupedKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString IniSettingsStore::read(const QString& application, const QString& section,
                               const QString& key, const QString& fallback) const
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application);
    if (settings.status() != QSettings::NoError)
        return fallback;
    const QVariant value = settings.value(groupedKey(section, key));
    // A hand-edited file may hold a list ("1, 2") where a single value belongs.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return fallback;
    return value.toString();
}

void IniSettingsStore::write(const QString& application, const QString& section,
                             const QString& key, const QString& value)
{
    removeAbandonedLock(filePath(application) + QStringLiteral(".lock"));
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application);
    settings.setValue(groupedKey(section, key), value);
    settings.sync();
    // The game has no way to report a lost value; leave a trace for whoever runs it.
    if (settings.status() == QSettings::AccessError)
        qWarning("Could not save %s to %s", qUtf8Printable(key), qUtf8Printable(settings.fileName()));
}

QString IniSettingsStore::filePath(const QString& application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application)
        .fileName();
}
