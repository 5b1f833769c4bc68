// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/strategy_page.h"

#include "odds/spoken_order.h"
#include "odds/strategy_card.h"
#include "words/amount_text.h"
#include "words/card_words.h"
#include "words/hand_names.h"

#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Rows run from the highest card 14 down to 5, which makes 10 rows; columns run from second card
// 13 down to 3, which makes 11.
constexpr int highestCard = 14;
constexpr int lowestHigh = 5; // Four-Three-Two is a straight
constexpr int highestSecond = 13;
constexpr int lowestSecond = 3;

QString valueName(int value)
{
    return QString::fromStdString(odds::valueLetter(value));
}

// A category as the rule names it: "a Pair", "a Straight", but "Three of a Kind".
QString categoryInRule(HandCategory category)
{
    switch (category) {
    case HandCategory::Pair: return StrategyPage::tr("a Pair");
    case HandCategory::Flush: return StrategyPage::tr("a Flush");
    case HandCategory::Straight: return StrategyPage::tr("a Straight");
    case HandCategory::ThreeOfAKind: return StrategyPage::tr("Three of a Kind");
    case HandCategory::StraightFlush: return StrategyPage::tr("a Straight Flush");
    // Categories the rule does not phrase itself fall back to words::handName.
    default: return words::handName(category);
    }
}

// "Queen-Six-Four".
QString handInWords(const std::array<int, 3>& values)
{
    QStringList names;
    for (const int value : values)
        names << words::rankName(odds::storedValueOf(value));
    return names.join(QLatin1Char('-'));
}

// The suits of a hand class: "suited", "offsuit", "Q,6 suited" (the two cards that share a
// suit), or "-" for three of a kind.
QString suitsInWords(const std::string& suits)
{
    // Only the exact strings "suited" and "offsuit" are translated as words; anything else is
    // parsed as two ranks and a suit word.
    if (suits == "suited")
        return StrategyPage::tr("suited");
    if (suits == "offsuit")
        return StrategyPage::tr("offsuit");
    const QString text = QString::fromStdString(suits);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // "Q,6 suited" has its comma at 1 and its blank at 3, giving "Q" and "6"; text with no comma,
    // or a blank before the comma, such as "-", is returned as it stands.
    if (comma < 0 || blank < comma)
        return text;
    //: Two cards of a hand that share a suit: "Q,6 suited".
    return StrategyPage::tr("%1,%2 suited").arg(text.left(comma), text.mid(comma + 1, blank - comma - 1));
}

QString bestPlayText(const odds::StrategyCard& card)
{
    const QString hand = handInWords(card.weakestHand);
    // When the rule is below a category, the sentence names the category first and then the
    // weakest hand.
    return card.isRuleBelowCategory()
        ? StrategyPage::tr("Play %1 or better; play %2 or better; fold the rest.")
              .arg(categoryInRule(card.weakestCategory), hand)
        : StrategyPage::tr("Play %1 or better; fold the rest.").arg(hand);
}

QString pairPlusText(const odds::StrategyCard& card)
{
    switch (card.pairPlusEffect) {
    case odds::PairPlusEffect::SettledEitherWay:
        return StrategyPage::tr("A Pair Plus stake never changes the best play: the Pair Plus is settled on the "
                                "player's cards, played or folded.");
    case odds::PairPlusEffect::OnlyOnPlayedHands:
        return StrategyPage::tr("A Pair Plus stake never changes the best play at any Ante from %1 to %2: a fold "
                                "gives up the Pair Plus bet too, and it pays only on %3 or better, which is always "
                                "worth playing. It makes folding such a hand cost more: the Pair Plus stake and its "
                                "winnings on top.")
            .arg(words::amountText(odds::stakeStep), words::amountText(odds::largestStake), categoryInRule(card.pairPlusWinner));
    case odds::PairPlusEffect::NoChange:
        return StrategyPage::tr("A Pair Plus stake never changes the best play at any Ante from %1 to %2.")
            .arg(words::amountText(odds::stakeStep), words::amountText(odds::largestStake));
    case odds::PairPlusEffect::Changes:
        break;
    }
    // Only the first change serves as the example, while the count covers every changed class;
    // this case takes the list to be non-empty.
    const odds::PairPlusChange& first = card.pairPlusChanges.front();
    const QString example = QStringLiteral("%1 %2").arg(QString::fromStdString(first.ranks), suitsInWords(first.suits));
    const int classes = static_cast<int>(card.pairPlusChanges.size());
    // Whole sentences for play and for fold, rather than one inserted word, let each be translated
    // as a unit.
    return (first.isPlayBetter
                ? StrategyPage::tr("A Pair Plus stake changes the best play of %n hand classes at some stakes; for "
                                   "example %1 at Ante %2 and Pair Plus %3: play it.", nullptr, classes)
                : StrategyPage::tr("A Pair Plus stake changes the best play of %n hand classes at some stakes; for "
                                   "example %1 at Ante %2 and Pair Plus %3: fold it.", nullptr, classes))
        .arg(example, words::amountText(first.stakes.ante), words::amountText(first.stakes.pairPlus));
}

QString noAnteText(const odds::StrategyCard& card)
{
    switch (card.noAnteEffect) {
    case odds::NoAnteEffect::SameEitherWay:
        return StrategyPage::tr("With an Ante of 0, Play costs nothing and the Pair Plus is settled either way: "
                                "Play and Fold return the same.");
    case odds::NoAnteEffect::PlayBetterFrom:
        return StrategyPage::tr("With an Ante of 0, Play costs nothing: with a Pair Plus stake Play is better on %1 "
                                "or better, and below that Play and Fold return the same.")
            .arg(categoryInRule(card.noAntePlayFrom));
    case odds::NoAnteEffect::VariesByHand:
        break;
    }
    return StrategyPage::tr("With an Ante of 0, only the Pair Plus is at stake, and the best play varies by hand.");
}

QString wordsOf(const odds::StrategyCard& card)
{
    // The label shows rich text, so every piece is escaped before it is placed inside markup, and
    // a stray "<" or "&" shows as written.
    QString text = QStringLiteral("<p><b>%1</b></p>").arg(bestPlayText(card).toHtmlEscaped());
    if (card.exceptions.empty()) {
        text += QStringLiteral("<p>%1</p>").arg(StrategyPage::tr("Card removal makes no exception to that rule."));
    } else {
        QStringList items;
        for (const odds::StrategyException& e : card.exceptions) {
            const QString ranks = QString::fromStdString(e.ranks);
            items << (e.isWorthPlaying ? StrategyPage::tr("play %1 %2") : StrategyPage::tr("fold %1 %2"))
                         .arg(ranks, suitsInWords(e.suits));
        }
        // The items are escaped once, after joining, before the list goes into the sentence.
        const QString list = items.join(QStringLiteral("; ")).toHtmlEscaped();
        // A single exception gets a sentence of its own; larger counts use the %n plural form.
        text += QStringLiteral("<p>%1</p>").arg(
            items.size() == 1
                ? StrategyPage::tr("Card removal makes one exception: %1.").arg(list)
                : StrategyPage::tr("Card removal makes %n exceptions: %1.", nullptr, static_cast<int>(items.size()))
                      .arg(list));
    }
    text += QStringLiteral("<p>%1</p><p>%2</p>").arg(pairPlusText(card).toHtmlEscaped(), noAnteText(card).toHtmlEscaped());
    text += QStringLiteral("<p>%1</p>")
                .arg(StrategyPage::tr("The lowest third card worth playing with a high-card hand, by its highest card "
                                      "(rows) and second card (columns); \u201c-\u201d: fold whatever the third card.")
                         .toHtmlEscaped());
    return text;
}
} // namespace

StrategyPage::StrategyPage(QWidget* parent)
    : QWidget(parent)
    , words(new QLabel(this))
    , boundary(new QTableWidget(highestCard - lowestHigh + 1, highestSecond - lowestSecond + 1, this))
{
    words->setObjectName(QStringLiteral("strategyWords"));
    words->setWordWrap(true);
    words->setTextFormat(Qt::RichText);
    // Reachable by Tab, so a screen reader can read it line by line.
    words->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Strong focus with keyboard selection lets Tab reach the words.
    words->setFocusPolicy(Qt::StrongFocus);
    boundary->setObjectName(QStringLiteral("strategyBoundary"));
    boundary->setAccessibleName(tr("Lowest third card worth playing, by highest card and second card"));
    boundary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    boundary->setSelectionMode(QAbstractItemView::SingleSelection);
    boundary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    boundary->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Columns go from King at index 0 down to 3 at index 10, since the index is 13 minus the
    // second card.
    for (int second = highestSecond; second >= lowestSecond; --second) {
        auto* header = new QTableWidgetItem(valueName(second));
        header->setData(Qt::AccessibleTextRole, tr("Second card %1").arg(valueName(second)));
        boundary->setHorizontalHeaderItem(highestSecond - second, header);
    }
    // Rows go from Ace at index 0 down to Five at index 9, since the index is 14 minus the highest
    // card.
    for (int high = highestCard; high >= lowestHigh; --high) {
        auto* header = new QTableWidgetItem(valueName(high));
        header->setData(Qt::AccessibleTextRole, tr("Highest card %1").arg(valueName(high)));
        boundary->setVerticalHeaderItem(highestCard - high, header);
    }
    // Each row is one line of text plus 8 pixels; the extra row in the minimum height makes room
    // for the header.
    const int rowHeight = fontMetrics().height() + 8;
    boundary->setMinimumHeight((boundary->rowCount() + 1) * rowHeight + 4);
    boundary->setMinimumWidth(boundary->columnCount() * 3 * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 40);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(words);
    layout->addWidget(boundary, 1);
}

void StrategyPage::setCard(const odds::StrategyCard& card)
{
    words->setText(wordsOf(card));
    // Items are removed but the headers stay; cells that the card's boundary does not name are
    // left empty.
    boundary->clearContents();
    for (const odds::BoundaryCell& cell : card.boundary) {
        // A lowest third card of 0 means fold whatever the third card is, shown as "-".
        const QString shown = cell.lowestThird == 0 ? QStringLiteral("-") : valueName(cell.lowestThird);
        auto* item = new QTableWidgetItem(shown);
        item->setTextAlignment(Qt::AlignCenter);
        // Played cells green, folded ones grey: the boundary shows at a glance.
        item->setBackground(cell.lowestThird == 0 ? QColor(0xe4, 0xe4, 0xe4) : QColor(0xc8, 0xe8, 0xc0));
        item->setForeground(QColor(0x20, 0x20, 0x20));
        item->setData(Qt::AccessibleTextRole,
                      cell.lowestThird == 0 ? tr("%1 %2: fold").arg(valueName(cell.high), valueName(cell.second))
                                            : tr("%1 %2: play with %3 or higher")
                                                  .arg(valueName(cell.high), valueName(cell.second), shown));
        // Same index mapping as the headers: high 12 and second 6 land at row 2, column 7.
        boundary->setItem(highestCard - cell.high, highestSecond - cell.second, item);
    }
}
