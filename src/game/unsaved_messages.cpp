// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/unsaved_messages.h"

#include "platform/settings_store.h"
#include "words/amount_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Used once for a line break and twice for a blank line between the parts of a message.
const QString lineBreak = QStringLiteral("\r\n");

// "File: ..." and "Reason: ..." for each failed write, once for writes that failed alike.
QString whereAndWhy(const QList<SettingsWrite>& writes)
{
    QStringList lines;
    for (const SettingsWrite& write : writes) {
        // A write that was saved has nothing to report, so the message lists only the files that
        // refused a value.
        if (write.isSaved)
            continue;
        const QString entry = QCoreApplication::translate("UnsavedMessages", "File: %1").arg(write.location) + lineBreak
            + QCoreApplication::translate("UnsavedMessages", "Reason: %1").arg(write.reason);
        // Two writes that failed in the same file for the same reason give one entry, so a balance
        // and a sound level refused by one file for one reason show a single File and Reason pair,
        // not two.
        if (!lines.contains(entry))
            lines << entry;
    }
    // Entries are parted by a blank line; when no write failed the result is empty.
    return lines.join(lineBreak + lineBreak);
}
} // namespace

QString resetNotSavedMessage(std::int32_t newBalance, const SettingsWrite& handOver)
{
    // The one hand-over write goes through whereAndWhy as a list of one, so the File and Reason
    // lines match the Cash Out message.
    return QCoreApplication::translate("UnsavedMessages", "Your new balance could not be saved.") + lineBreak + lineBreak
           + whereAndWhy({handOver}) + lineBreak + lineBreak
           + QCoreApplication::translate("UnsavedMessages", "The table takes your new balance of %1 all the same; "
                                                            "Cash Out stores it for the next game.")
                 .arg(words::tableAmountText(newBalance));
}

QString cashOutNotSavedMessage(const SettingsWrite& balance, const SettingsWrite& soundLevel)
{
    // The text starts out naming both values and is narrowed below: with the balance saved it
    // names only the sound level, with the sound level saved only the balance.
    QString what = QCoreApplication::translate("UnsavedMessages", "Your balance and sound level could not be saved.");
    if (balance.isSaved)
        what = QCoreApplication::translate("UnsavedMessages", "Your sound level could not be saved.");
    else if (soundLevel.isSaved)
        what = QCoreApplication::translate("UnsavedMessages", "Your balance could not be saved.");
    // Both writes are passed on, and whereAndWhy skips the one that was saved, so only the files
    // that failed are listed.
    return what + lineBreak + lineBreak + whereAndWhy({balance, soundLevel}) + lineBreak + lineBreak
           + QCoreApplication::translate("UnsavedMessages", "The table stays open so that nothing is lost. Make room "
                                                            "on the disk or mend the file, then press Cash Out again.");
}
