// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/hand_names.h"

#include <QCoreApplication>

#include <array>

namespace {
// Must match the context of the QT_TRANSLATE_NOOP markers in names, or handName finds no
// translation.
constexpr char context[] = "HandName";

// Indexed by the enumerator's value, as categoryName is.
constexpr std::array<const char*, 19> names{
    "",
    QT_TRANSLATE_NOOP("HandName", "Two High"),
    QT_TRANSLATE_NOOP("HandName", "Three High"),
    QT_TRANSLATE_NOOP("HandName", "Four High"),
    QT_TRANSLATE_NOOP("HandName", "Five High"),
    QT_TRANSLATE_NOOP("HandName", "Six High"),
    QT_TRANSLATE_NOOP("HandName", "Seven High"),
    QT_TRANSLATE_NOOP("HandName", "Eight High"),
    QT_TRANSLATE_NOOP("HandName", "Nine High"),
    QT_TRANSLATE_NOOP("HandName", "Ten High"),
    QT_TRANSLATE_NOOP("HandName", "Jack High"),
    QT_TRANSLATE_NOOP("HandName", "Queen High"),
    QT_TRANSLATE_NOOP("HandName", "King High"),
    QT_TRANSLATE_NOOP("HandName", "Ace High"),
    QT_TRANSLATE_NOOP("HandName", "Pair"),
    QT_TRANSLATE_NOOP("HandName", "Flush"),
    QT_TRANSLATE_NOOP("HandName", "Straight"),
    QT_TRANSLATE_NOOP("HandName", "Three of a Kind"),
    QT_TRANSLATE_NOOP("HandName", "Straight Flush"),
};
} // namespace

namespace words {

QString handName(HandCategory category)
{
    const auto index = static_cast<std::size_t>(category);
    // Slot 0 holds an empty string for the category of value 0, so it and any value past the
    // table's last slot (18) give an empty name without calling translate. A category of value 14
    // reads "Pair".
    if (index == 0 || index >= names.size())
        return {};
    return QCoreApplication::translate(context, names[index]);
}

QString dealerHandName(HandCategory category, bool isQualified)
{
    // An unqualified dealer hand is named "Did Not Qualify" whatever its category, so the category
    // need not be None here.
    return isQualified ? handName(category) : didNotQualifyText();
}

QString didNotQualifyText()
{
    return QCoreApplication::translate("HandName", "Did Not Qualify");
}

// One word for all twelve "... High" names of the table, for counts that put every hand below a
// Pair on a single line.
QString highCardText()
{
    return QCoreApplication::translate("HandName", "High Card");
}

} // namespace words
