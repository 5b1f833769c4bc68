// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/read_out_name.h"

#include <QCoreApplication>

QString readOutName(const QString& meaning, const QString& shown)
{
    const QString value = shown.trimmed();
    const bool isPlaceholder = value == QLatin1String("-") || value == QLatin1String("000");
    //: What a screen reader says for a read-out: %1 is its meaning ("Ante stake"), %2 its value.
    return QCoreApplication::translate("ReadOut", "%1: %2")
        .arg(meaning, isPlaceholder ? QCoreApplication::translate("ReadOut", "none") : value);
}

QString anteStakeMeaning()
{
    return QCoreApplication::translate("ReadOut", "Ante stake");
}

QString pairPlusStakeMeaning()
{
    return QCoreApplication::translate("ReadOut", "Pair Plus stake");
}
