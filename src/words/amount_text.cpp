// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/amount_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace words {
namespace {

// Debian's Qt 6.4 carries a language's rule that a four-digit number goes ungrouped ("1000" in
// Spanish) over to the highest group of every larger number: 1,234,567 comes out "1234.567".
// A number whose highest group is longer than three digits is grouped again here, in threes,
// as the language writes it ("1.234.567"); every other number is left as Qt wrote it.
QString groupedInThrees(const QLocale& locale, QString text)
{
    const QString separator = locale.groupSeparator();
    const qsizetype firstSeparator = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (firstSeparator < 0)
        return text;
    qsizetype firstDigit = 0;
    while (firstDigit < firstSeparator && !text.at(firstDigit).isDigit())
        ++firstDigit;
    for (qsizetype at = firstSeparator - 3; at > firstDigit; at -= 3)
        text.insert(at, separator);
    return text;
}

} // namespace

QString amountText(qint64 amount)
{
    const QLocale locale;
    return groupedInThrees(locale, locale.toString(amount));
}

QString tableAmountText(qint64 amount)
{
    QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return groupedInThrees(locale, locale.toString(amount));
}

QString decimalText(double number, int places)
{
    const QLocale locale;
    return groupedInThrees(locale, locale.toString(number, 'f', places));
}

QString percentText(double percent, int places)
{
    //: A percentage: %1 is the number ("12.50"); German and French put a space before the sign.
    return QCoreApplication::translate("Amount", "%1%").arg(decimalText(percent, places));
}

} // namespace words
