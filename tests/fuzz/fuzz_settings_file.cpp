// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// Whatever the settings file holds (a hand edit, a truncated write, random bytes), reading
// every stored value works, and a value written over it reads back exactly.
namespace {
const QString keys[] = {storedKeys::balance, storedKeys::soundLevel, storedKeys::startupCounter,
                        storedKeys::quittingCounter};

QTemporaryDir& configHome()
{
    static QTemporaryDir folder;
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("XDG_CONFIG_HOME", configHome().path().toUtf8());
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = IniSettingsStore::filePath(storedKeys::gameApplication);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    IniSettingsStore store;
    for (const QString& key : keys)
        (void)store.read(storedKeys::gameApplication, storedKeys::gameSection, key, QStringLiteral("0"));
    if (!store.write(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::balance,
                     QStringLiteral("-150")).isSaved
        || store.read(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::balance, {})
        != QLatin1String("-150"))
        std::abort();
    return 0;
}
