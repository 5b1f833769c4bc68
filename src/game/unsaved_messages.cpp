// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/unsaved_messages.h"

#include "platform/settings_store.h"

#include <QStringList>

namespace {
const QString lineBreak = QStringLiteral("\r\n");

// "File: ..." and "Reason: ..." for each failed write, once for writes that failed alike.
QString whereAndWhy(const QList<SettingsWrite>& writes)
{
    QStringList lines;
    for (const SettingsWrite& write : writes) {
        if (write.isSaved)
            continue;
        const QString entry = QStringLiteral("File: ") + write.location + lineBreak
                              + QStringLiteral("Reason: ") + write.reason;
        if (!lines.contains(entry))
            lines << entry;
    }
    return lines.join(lineBreak + lineBreak);
}
} // namespace

QString resetNotSavedMessage(std::int32_t newBalance, const SettingsWrite& handOver)
{
    return QStringLiteral("Your new balance could not be saved.") + lineBreak + lineBreak
           + whereAndWhy({handOver}) + lineBreak + lineBreak
           + QStringLiteral("The table takes your new balance of %1 all the same; "
                            "Cash Out stores it for the next game.")
                 .arg(newBalance);
}

QString cashOutNotSavedMessage(const SettingsWrite& balance, const SettingsWrite& soundLevel)
{
    QString what = QStringLiteral("Your balance and sound level");
    if (balance.isSaved)
        what = QStringLiteral("Your sound level");
    else if (soundLevel.isSaved)
        what = QStringLiteral("Your balance");
    return what + QStringLiteral(" could not be saved.") + lineBreak + lineBreak
           + whereAndWhy({balance, soundLevel}) + lineBreak + lineBreak
           + QStringLiteral("The table stays open so that nothing is lost. Make room on the "
                            "disk or mend the file, then press Cash Out again.");
}
