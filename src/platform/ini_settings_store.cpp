// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"

#include "platform/abandoned_lock.h"
#include "platform/unwritable_file.h"

#include <QtGlobal>
#include <QDir>
#include <QSettings>

namespace {
// Groups the game's files in one folder of the user's configuration location.
const QString storeFolder = QStringLiteral("Trivela");

QString groupedKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// A hand-edited line can hold more than text: "1, 2" is read as a list and "@Rect(...)" as
// a rectangle. Such a value is still there, so it is never the fallback; it reads as text
// that no stored number matches.
QString storedText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return value.toStringList().join(QStringLiteral(", "));
    default:
        return QStringLiteral("@") + QLatin1String(value.isValid() ? value.typeName() : "Invalid");
    }
}
} // namespace

// Qt reports a damaged file to the first reader only, and keeps every line it could parse
// for every reader: so the status is not asked, and each read gives the same answer.
QString IniSettingsStore::read(const QString& application, const QString& section,
                               const QString& key, const QString& fallback) const
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application);
    const QString name = groupedKey(section, key);
    return settings.contains(name) ? storedText(settings.value(name)) : fallback;
}

SettingsWrite IniSettingsStore::write(const QString& application, const QString& section,
                                      const QString& key, const QString& value)
{
    const QString path = filePath(application);
    removeAbandonedLock(path + QStringLiteral(".lock"));
    // A QSettings keeps the first error it meets, so a damaged file would hide the write's
    // own outcome. The first one parses the file and takes that report; the second shares
    // the parsed file while the first lives, and its status speaks of the write alone.
    const QSettings parsed(QSettings::IniFormat, QSettings::UserScope, storeFolder, application);
    (void)parsed.allKeys();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application);
    settings.setValue(groupedKey(section, key), value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return SettingsWrite::saved();
    const QString reason = whyUnwritable(path);
    qWarning("Could not save %s to %s: %s", qUtf8Printable(key), qUtf8Printable(path),
             qUtf8Printable(reason));
    return SettingsWrite::failed(QDir::toNativeSeparators(path), reason);
}

QString IniSettingsStore::filePath(const QString& application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application)
        .fileName();
}
