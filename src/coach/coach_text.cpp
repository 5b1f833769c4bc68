// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_text.h"

#include "eval/classify.h"
#include "odds/spoken_order.h"
#include "words/card_words.h"
#include "words/hand_names.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Looks the text up in the CoachText context. The QT_TRANSLATE_NOOP marks at the call sites file
// each sentence under that same context, so the lookup finds the translation.
QString said(const char* text)
{
    return QCoreApplication::translate("CoachText", text);
}

// Rounds to the given number of decimals first, then writes the number in the current locale. For
// -4.14 at one decimal: round(-41.4) / 10 = -4.1, which is written as "-4.1".
QString withDecimals(double credits, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(credits * scale) / scale;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A small negative amount such as -0.04 rounds to -0.0. That compares equal to 0.0, so plain
    // 0.0 is written instead.
    QString shown = locale.toString(rounded == 0.0 ? 0.0 : rounded, 'f', decimals); // never "-0.0"
    // "10", not "10.0"; "0.5", not "0.50".
    const QString point = locale.decimalPoint();
    if (decimals > 0 && shown.contains(point)) {
        // Only digits after the decimal point are chopped, since the string is known to contain
        // one. "10.0" becomes "10." and then "10".
        while (shown.endsWith(QLatin1Char('0')))
            shown.chop(1);
        if (shown.endsWith(point))
            shown.chop(point.size());
    }
    return shown;
}

int storedValue(const cCard& card)
{
    // An Ace that getValue reports as 14 is handed to the word functions as 1; every other value
    // passes unchanged.
    return card.getValue() == 14 ? 1 : card.getValue();
}

// "Queen-Six-Four", in the order a player says the hand.
QString rankWords(const Deck& deck, const HandSlots& cards)
{
    QStringList ranks;
    for (const cCard& card : odds::cardsInWordOrder(deck, cards))
        ranks << words::rankName(storedValue(card));
    return ranks.join(QLatin1Char('-'));
}
} // namespace

QString creditsText(double credits)
{
    return withDecimals(credits, 1);
}

QString differenceText(double credits)
{
    // The number of decimals is picked by what survives rounding. 5.94 gives round(59.4) = 59, so
    // "5.9". 0.04 gives round(0.4) = 0 but round(4) = 4, so "0.04". 0.004 rounds to 0 both ways,
    // so it is said as "less than 0.01".
    if (std::round(credits * 10.0) != 0.0)
        return withDecimals(credits, 1);
    if (std::round(credits * 100.0) != 0.0)
        return withDecimals(credits, 2);
    return said(QT_TRANSLATE_NOOP("CoachText", "less than %1")).arg(withDecimals(0.01, 2));
}

QString hintText(const odds::DecisionValues& values)
{
    // Both values are formatted before they are compared, so the sentence chosen below matches the
    // numbers the player reads.
    const QString play = creditsText(values.play());
    const QString fold = creditsText(values.fold());
    const QString text = said(QT_TRANSLATE_NOOP("CoachText", "Play: %1 credits on average; Fold: %2.")).arg(play, fold)
        + QLatin1Char(' ');
    if (!values.isPlayBetter() && !values.isFoldBetter())
        return text + said(QT_TRANSLATE_NOOP("CoachText", "Both return the same."));
    const QString margin = differenceText(values.margin());
    // The two values read alike at one decimal even though one is better. Saying "better by" here
    // would contradict the shown numbers, so the almost-equal sentence carries the small margin
    // instead.
    if (play == fold) {
        return text + (values.isPlayBetter()
                           ? said(QT_TRANSLATE_NOOP("CoachText", "Play and Fold are almost equal (Play by %1)."))
                           : said(QT_TRANSLATE_NOOP("CoachText", "Play and Fold are almost equal (Fold by %1).")))
                          .arg(margin);
    }
    return text + (values.isPlayBetter() ? said(QT_TRANSLATE_NOOP("CoachText", "Play is better by %1."))
                                         : said(QT_TRANSLATE_NOOP("CoachText", "Fold is better by %1.")))
                      .arg(margin);
}

QString handName(const Deck& deck, const HandSlots& cards)
{
    // Sorted from the highest value down. sorted[0] gives the suit, which is only used for
    // flushes, where every card shares it. The rank words keep rankWords' own order, not this one.
    std::array<cCard, 3> sorted{deck[cards[0]], deck[cards[1]], deck[cards[2]]};
    std::sort(sorted.begin(), sorted.end(),
              [](const cCard& a, const cCard& b) { return a.getValue() > b.getValue(); });
    const QString ranks = rankWords(deck, cards);
    const QString suit = words::suitName(sorted[0].getSuit());
    const HandCategory category = evaluateHand(deck, cards);
    switch (category) {
    case HandCategory::StraightFlush:
        return said(QT_TRANSLATE_NOOP("CoachText", "a Straight Flush, %1 of %2")).arg(ranks, suit);
    case HandCategory::ThreeOfAKind:
        return said(QT_TRANSLATE_NOOP("CoachText", "a Three of a Kind, %1")).arg(words::rankNamePlural(storedValue(sorted[0])));
    case HandCategory::Straight: return said(QT_TRANSLATE_NOOP("CoachText", "a Straight, %1")).arg(ranks);
    case HandCategory::Flush: return said(QT_TRANSLATE_NOOP("CoachText", "a Flush, %1 of %2")).arg(ranks, suit);
    case HandCategory::Pair: {
        // Sorted, the pair's two cards sit side by side: the middle card is one of them.
        const cCard& kicker = sorted[0].getValue() == sorted[1].getValue() ? sorted[2] : sorted[0];
        return said(QT_TRANSLATE_NOOP("CoachText", "a Pair of %1, %2 kicker"))
            .arg(words::rankNamePlural(storedValue(sorted[1])), words::rankName(storedValue(kicker)));
    }
    default:
        //: A hand below a Pair: %1 is its name ("Queen High"), %2 its cards ("Queen-Six-Four").
        return said(QT_TRANSLATE_NOOP("CoachText", "%1, %2")).arg(words::handName(category), ranks);
    }
}

QString mistakeText(const QString& handName, bool isPlayed, const odds::DecisionValues& values)
{
    // A cost of zero or below means the decision was the best one or tied with the other, and no
    // sentence is made.
    const double cost = values.cost(isPlayed);
    if (cost <= 0.0)
        return {};
    const QString amount = differenceText(cost);
    // One credit is said alone; any other amount, whole or not, takes the plural.
    const bool isOne = amount == QLatin1String("1");
    const char* sentence = nullptr;
    if (isPlayed) {
        sentence = isOne ? QT_TRANSLATE_NOOP("CoachText", "Playing %1 cost %2 credit on average; Fold was better.")
                         : QT_TRANSLATE_NOOP("CoachText", "Playing %1 cost %2 credits on average; Fold was better.");
    } else {
        sentence = isOne ? QT_TRANSLATE_NOOP("CoachText", "Folding %1 cost %2 credit on average; Play was better.")
                         : QT_TRANSLATE_NOOP("CoachText", "Folding %1 cost %2 credits on average; Play was better.");
    }
    return said(sentence).arg(handName, amount);
}

QString foldedHandText(const Deck& deck, const HandSlots& cards)
{
    QStringList named;
    // Each of the three slots is named separately, so the note names the cards one by one.
    for (std::size_t slot = 0; slot < 3; ++slot)
        named << words::spokenCardName(cards[slot]);
    return QStringLiteral("%1 (%2)").arg(handName(deck, cards), named.join(QStringLiteral(", ")));
}

QString verdictText(bool isRight, const odds::DecisionValues& values)
{
    // The verdict word comes first; the rest is the hint sentence for the same values.
    return (isRight ? said(QT_TRANSLATE_NOOP("CoachText", "Right. %1"))
                    : said(QT_TRANSLATE_NOOP("CoachText", "Wrong. %1")))
        .arg(hintText(values));
}
