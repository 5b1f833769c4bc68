// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/start_up_notice.h"

#include "game/stored_values.h"
#include "platform/settings_store.h"

namespace {
const QString lineBreak = QStringLiteral("\r\n");
}

QString unusableValueMessage(const QString& location, const UnusableStoredValue& value,
                             std::optional<std::int32_t> storedBalance)
{
    const bool isBalance = value.key == storedKeys::balance;
    QString text = QStringLiteral("The settings file %1 holds %2 \"%3\", which is not %4.")
                       .arg(location,
                            isBalance ? QStringLiteral("the balance") : QStringLiteral("the sound level"),
                            value.text,
                            isBalance ? QStringLiteral("a whole number the game can use")
                                      : QStringLiteral("one of the levels 0 to 5"));
    text += lineBreak + lineBreak + QStringLiteral("This table starts with 1000 credits and stakes of 0.");
    if (storedBalance) {
        text += QStringLiteral(" The stored balance of %1 stays in the file until you cash out; "
                               "Reset Balance gives it to this table.")
                    .arg(*storedBalance);
    }
    return text + QStringLiteral(" Cash Out stores the balance and sound level you end with.");
}
