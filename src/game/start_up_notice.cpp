// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/start_up_notice.h"

#include "game/stored_values.h"
#include "platform/settings_store.h"
#include "words/amount_text.h"

#include <QCoreApplication>

namespace {
// The message breaks its lines with CR LF.
const QString lineBreak = QStringLiteral("\r\n");
}

QString unusableValueMessage(const QString& location, const UnusableStoredValue& value,
                             std::optional<std::int32_t> storedBalance)
{
    // Only two texts exist: the balance key gets the balance text, and any other key gets the
    // sound level text.
    QString text = value.key == storedKeys::balance
        ? QCoreApplication::translate("StartUpNotice", "The settings file %1 holds the balance \"%2\", which is not "
                                                       "a whole number the game can use.")
        : QCoreApplication::translate("StartUpNotice", "The settings file %1 holds the sound level \"%2\", which is "
                                                       "not one of the levels 0 to 5.");
    // %1 is the settings file's location and %2 the text that was stored.
    text = text.arg(location, value.text);
    // A blank line (two breaks) parts the problem from what the table starts with, always 1000
    // credits.
    text += lineBreak + lineBreak
        + QCoreApplication::translate("StartUpNotice", "This table starts with %1 credits and stakes of 0.")
              .arg(words::tableAmountText(1000));
    // startUp passes a balance only when the unusable value was not the balance itself, so the
    // player learns the balance still in the file.
    if (storedBalance) {
        text += QLatin1Char(' ')
            + QCoreApplication::translate("StartUpNotice", "The stored balance of %1 stays in the file until you cash "
                                                           "out; Reset Balance gives it to this table.")
                  .arg(words::tableAmountText(*storedBalance));
    }
    // Each sentence after the blank line is joined by a single space.
    return text + QLatin1Char(' ')
        + QCoreApplication::translate("StartUpNotice", "Cash Out stores the balance and sound level you end with.");
}
