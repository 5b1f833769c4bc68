// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"
#include "settings_sets.h"

#include <QCoreApplication>

#include <cstdio>

// A stand-in for the game while it stores its values, for the kill test.
//   settings_writer write: stores the two known sets in turn, key by key, for ever; prints
//       "ready" before the first write and the count of writes after each one.
//   settings_writer read: prints the stored values, one a line.
namespace {
QString readValue(const IniSettingsStore& store, const QString& key)
{
    return store.read(storedKeys::gameApplication, storedKeys::gameSection, key,
                      writtenSets::absent);
}

void printLine(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

int readAll(const IniSettingsStore& store)
{
    for (const QString& key : writtenSets::keys)
        printLine(readValue(store, key));
    return 0;
}

[[noreturn]] void writeForEver(IniSettingsStore& store)
{
    QStringList found;
    for (const QString& key : writtenSets::keys)
        found << readValue(store, key);
    const QStringList* set = &writtenSets::setToFinish(found);
    printLine(QStringLiteral("ready"));
    for (long writes = 1;; ++writes) {
        const auto key = static_cast<qsizetype>((writes - 1) % writtenSets::keys.size());
        (void)store.write(storedKeys::gameApplication, storedKeys::gameSection,
                          writtenSets::keys[key], (*set)[key]);
        printLine(QString::number(writes));
        if (key + 1 == writtenSets::keys.size())
            set = set == &writtenSets::first ? &writtenSets::second : &writtenSets::first;
    }
}
} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    IniSettingsStore store;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == u"read")
        return readAll(store);
    if (arguments.value(1) == u"write")
        writeForEver(store);
    std::fputs("usage: settings_writer write|read\n", stderr);
    return 2;
}
