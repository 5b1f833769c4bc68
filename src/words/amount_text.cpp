// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/amount_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace words {

QString amountText(qint64 amount)
{
    return QLocale().toString(amount);
}

QString tableAmountText(qint64 amount)
{
    QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(amount);
}

QString decimalText(double number, int places)
{
    return QLocale().toString(number, 'f', places);
}

QString percentText(double percent, int places)
{
    //: A percentage: %1 is the number ("12.50"); German and French put a space before the sign.
    return QCoreApplication::translate("Amount", "%1%").arg(decimalText(percent, places));
}

} // namespace words
