// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/text_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {
// Q_DECLARE_TR_FUNCTIONS gives this struct a static tr() whose translation context is
// "StatisticsText", so the free functions below can translate through it.
struct StatisticsText
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsText)
};

// A plus sign before a gain, none before a sum that rounds to 0.
QString withSign(const QString& text, bool isGain)
{
    return isGain ? QLatin1Char('+') + text : text;
}

// A gain is a positive value whose text differs from zero's at the same decimals: 0.004 with two
// decimals writes "0.00", the same as zero, so it gets no plus sign.
bool isGain(double value, int decimals)
{
    return value > 0 && QString::number(value, 'f', decimals) != QString::number(0.0, 'f', decimals);
}
} // namespace

QString countText(std::int64_t count)
{
    return words::amountText(qint64{count});
}

QString creditsText(std::int64_t credits)
{
    // Credits are whole, so any positive count shows as a gain.
    return withSign(countText(credits), credits > 0);
}

QString creditsPerHandText(double credits)
{
    return withSign(words::decimalText(credits, 2), isGain(credits, 2));
}

QString amountText(double amount, int decimals)
{
    return words::decimalText(amount, decimals);
}

QString percentText(std::optional<double> share)
{
    if (!share)
        return QStringLiteral("\u2013");
    // The share is a fraction: -0.0517 becomes -5.17 before it is written with two decimals.
    return withSign(words::percentText(*share * 100.0, 2), isGain(*share * 100.0, 2));
}

QString exactPercentText(double share)
{
    return withSign(words::percentText(share * 100.0, 4), isGain(share * 100.0, 4));
}

QString shareText(double share, int decimals)
{
    return words::percentText(share * 100.0, decimals);
}

int pluralCount(std::int64_t count)
{
    // Clamping keeps a count past the int range from wrapping, so tr() picks the plural form the
    // int limit would.
    return static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString handsText(std::int64_t hands)
{
    // A single hand has its own string; every other count goes to tr() as the plural count and is
    // then written grouped.
    return hands == 1 ? StatisticsText::tr("1 hand")
                      : StatisticsText::tr("%1 hands", nullptr, pluralCount(hands)).arg(countText(hands));
}
