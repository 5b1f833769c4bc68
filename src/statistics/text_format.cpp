// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/text_format.h"

#include "stats/fair_deal.h"

namespace {
QString signedText(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    return value > 0 && text != QString::number(0.0, 'f', decimals) ? QLatin1Char('+') + text : text;
}
} // namespace

QString countText(std::int64_t count)
{
    return QString::fromStdString(withThousands(count));
}

QString creditsText(std::int64_t credits)
{
    return (credits > 0 ? QStringLiteral("+") : QString()) + countText(credits);
}

QString creditsPerHandText(double credits)
{
    return signedText(credits, 2);
}

QString amountText(double amount, int decimals)
{
    QString text = QString::number(amount, 'f', decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype firstDigit = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype at = (point < 0 ? text.size() : point) - 3; at > firstDigit; at -= 3)
        text.insert(at, QLatin1Char(','));
    return text;
}

QString percentText(std::optional<double> share)
{
    if (!share)
        return QStringLiteral("\u2013");
    return signedText(*share * 100.0, 2) + QLatin1Char('%');
}

QString exactPercentText(double share)
{
    return signedText(share * 100.0, 4) + QLatin1Char('%');
}
