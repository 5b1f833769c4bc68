// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace words {

// Numbers as the player's language writes them, through the default QLocale that start-up
// sets for the chosen language: "1,000" in English, "1.000" in German.

// A count or an amount of credits, grouped: "1,000", "-25".
QString amountText(qint64 amount);
// An amount on the table's read-outs and in its announcements. The table has always shown its
// English amounts ungrouped ("1000"), and keeps doing so; other languages group as they
// write ("1.000").
QString tableAmountText(qint64 amount);
// A decimal with a fixed number of places: "0.25", "0,25".
QString decimalText(double number, int places);
// A percentage, given in percent, with a fixed number of places: "12.50%", "12,50 %".
QString percentText(double percent, int places);

} // namespace words
