// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"

#include "platform/unwritable_file.h"
#include "platform/verified_file.h"

#include <QtGlobal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

namespace {
// Groups the game's files in one folder of the user's configuration location.
const QString storeFolder = QStringLiteral("Trivela");

// A file of the staging folder, thrown away with it: written and checked, but not forced to
// the disk, which under other disk work costs a write tens of milliseconds. Only the settings
// file itself is replaced durably.
bool writeScratchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError;
}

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
    const QFileInfo file(path);
    const Stamp before{file.exists(), file.size(), file.lastModified()};
    const std::optional<QByteArray> bytes = withValue(path, groupedKey(section, key), value);
    if (bytes && QDir().mkpath(file.path()) && replaceFileVerified(path, *bytes)) {
        markChanged(path, before);
        return SettingsWrite::saved();
    }
    const QString reason = whyUnwritable(path);
    qWarning("Could not save %s to %s: %s", qUtf8Printable(key), qUtf8Printable(path),
             qUtf8Printable(reason));
    return SettingsWrite::failed(QDir::toNativeSeparators(path), reason);
}

// Qt writes the INI text: the file is copied to a folder of temporary files, the value set
// there, and the result parsed again under a name Qt has not seen, so that what comes back
// is what the bytes hold and not Qt's memory of them. The file itself is never touched here.
std::optional<QByteArray> IniSettingsStore::withValue(const QString& path, const QString& name,
                                                      const QString& value)
{
    const QTemporaryDir staging;
    if (!staging.isValid())
        return std::nullopt;
    QByteArray current;
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        current = file.readAll();
    }
    const QString staged = staging.filePath(QStringLiteral("staged.ini"));
    const QString check = staging.filePath(QStringLiteral("check.ini"));
    if (!writeScratchFile(staged, current))
        return std::nullopt;
    {
        // A QSettings keeps the first error it meets, so a damaged file would hide the
        // write's own outcome. The first one parses the file and takes that report; the
        // second shares the parsed file while the first lives, and its status speaks of the
        // write alone.
        const QSettings parsed(staged, QSettings::IniFormat);
        (void)parsed.allKeys();
        QSettings writer(staged, QSettings::IniFormat);
        writer.setValue(name, value);
        writer.sync();
        if (writer.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile written(staged);
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = written.readAll();
    if (!writeScratchFile(check, bytes)
        || storedText(QSettings(check, QSettings::IniFormat).value(name)) != value)
        return std::nullopt;
    return bytes;
}

// Qt parses a file again only when its size or time has changed since it last read it: a
// value of the same length written within the same millisecond would read as the old one.
void IniSettingsStore::markChanged(const QString& path, const Stamp& before)
{
    const QFileInfo after(path);
    if (!before.exists || after.size() != before.size || after.lastModified() != before.modified)
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(before.modified.addMSecs(1), QFileDevice::FileModificationTime);
}

QString IniSettingsStore::location(const QString& application) const
{
    return QDir::toNativeSeparators(filePath(application));
}

QString IniSettingsStore::filePath(const QString& application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, storeFolder, application)
        .fileName();
}
