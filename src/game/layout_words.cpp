// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/layout_words.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace {
// Every caption and tip of the table's layout that a player reads, for the translators: each
// must be written exactly as in the layout. An access key (&) must stay unique on the table in
// every language: M, D, F, P, R, C, A in English.
constexpr const char* layoutTexts[] = {
    QT_TRANSLATE_NOOP("TableLayout", "&Max Bet"),
    QT_TRANSLATE_NOOP("TableLayout", "&Deal"),
    QT_TRANSLATE_NOOP("TableLayout", "&Fold"),
    QT_TRANSLATE_NOOP("TableLayout", "&Play"),
    QT_TRANSLATE_NOOP("TableLayout", "&Reset Balance"),
    QT_TRANSLATE_NOOP("TableLayout", "&Cash Out"),
    QT_TRANSLATE_NOOP("TableLayout", "Speed >>>"),
    QT_TRANSLATE_NOOP("TableLayout", "&About"),
    QT_TRANSLATE_NOOP("TableLayout", "0 - Mute"),
    QT_TRANSLATE_NOOP("TableLayout", "Play sounds"),
    QT_TRANSLATE_NOOP("TableLayout", "Dealer Did Not Qualify"),
};
} // namespace

QString shownLayoutText(std::string_view text)
{
    const QByteArray source(text.data(), qsizetype(text.size()));
    for (const char* translated : layoutTexts) {
        if (text == translated)
            return QCoreApplication::translate("TableLayout", translated);
    }
    return QString::fromUtf8(source);
}
