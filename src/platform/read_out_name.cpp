// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/read_out_name.h"

QString readOutName(const QString& meaning, const QString& shown)
{
    const QString value = shown.trimmed();
    const bool isPlaceholder = value == QLatin1String("-") || value == QLatin1String("000");
    return meaning + QStringLiteral(": ") + (isPlaceholder ? QStringLiteral("none") : value);
}
