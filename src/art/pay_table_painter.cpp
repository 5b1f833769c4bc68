// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/pay_table_painter.h"

#include "eval/hand_category.h"
#include "words/hand_names.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
constexpr double rowStep = 19;
constexpr double baseline = 14; // from the top of a row
const QColor headRed(208, 0, 0); // the column heads

struct PayTable
{
    Q_DECLARE_TR_FUNCTIONS(PayTable)
};

// The text's middle on the box's middle, by its advance and the height of its capitals.
void drawCentredText(QPainter& painter, const QRectF& box, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(box.center().x() - metrics.horizontalAdvance(text) / 2.0,
                             box.center().y() + metrics.capHeight() / 2.0),
                     text);
}

// A black bar with its title, then the red column heads; returns the top of the first row.
double drawSectionHead(QPainter& painter, const QRectF& panel, double top, const QString& title, const PayTableFont& font)
{
    painter.fillRect(QRectF(panel.left() + 4, top, panel.width() - 8, 22), Qt::black);
    painter.setPen(Qt::white);
    painter.setFont(font(true, 15));
    drawCentredText(painter, QRectF(panel.left(), top, panel.width(), 22), title);
    painter.setPen(headRed);
    painter.setFont(font(true, 13));
    const double headTop = top + 24;
    painter.drawText(QPointF(panel.left() + 10, headTop + baseline), PayTable::tr("Winning Hands"));
    const QString pay = PayTable::tr("Pay");
    const double payWidth = QFontMetricsF(painter.font()).horizontalAdvance(pay);
    painter.drawText(QPointF(panel.right() - 10 - payWidth, headTop + baseline), pay);
    return headTop + rowStep;
}

struct PayRow
{
    QString hand;
    int pay = 0;
};

double drawRows(QPainter& painter, const QRectF& panel, double top, const QList<PayRow>& rows, const PayTableFont& font)
{
    painter.setPen(Qt::black);
    painter.setFont(font(false, 13));
    const QFontMetricsF metrics(painter.font());
    for (const PayRow& row : rows) {
        const QString pay = PayTable::tr("%1 to 1").arg(row.pay);
        painter.drawText(QPointF(panel.left() + 10, top + baseline), row.hand);
        painter.drawText(QPointF(panel.right() - 10 - metrics.horizontalAdvance(pay), top + baseline), pay);
        top += rowStep;
    }
    return top;
}

// When the pays are paid. This table's panel keeps the words of the felt's picture; other
// rules, with more rows to show, say theirs in short.
QString noteOf(const RuleSet& rules, bool isShort)
{
    if (!isShort)
        return PayTable::tr("Paid when player has a winning hand AND the Dealer Qualifies with a hand of Queen High or better");
    QStringList notes{rules.anteBonusPaid == AnteBonusRule::WheneverPlayed ? PayTable::tr("Bonus whenever the player plays.")
                                                                           : PayTable::tr("Bonus on beating a dealer who qualifies.")};
    if (rules.ties == TieRule::Push)
        notes << PayTable::tr("Ties push.");
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid)
        notes << PayTable::tr("Pair Plus paid on a fold too.");
    return notes.join(QLatin1Char(' '));
}
} // namespace

void paintPayTable(QPainter& painter, const QRectF& panel, const RuleSet& rules, const PayTableFont& font,
                   const QString& caption)
{
    // Other rules are named in the head of the panel, and say when they pay in short, smaller
    // and set tighter: a mini-royal row leaves less room.
    const bool isOtherRules = !caption.isEmpty();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));

    QList<PayRow> pairPlus;
    if (rules.miniRoyal > 0)
        pairPlus.append({PayTable::tr("Mini-royal"), rules.miniRoyal});
    for (const HandCategory hand : {HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight,
                                    HandCategory::Flush, HandCategory::Pair})
        pairPlus.append({words::handName(hand), pairPlusPay(rules, hand, false)});
    QList<PayRow> anteBonus;
    for (const HandCategory hand : {HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight})
        anteBonus.append({words::handName(hand), anteBonusPay(rules, hand)});

    double top = drawSectionHead(painter, panel, panel.top() + 4, isOtherRules ? caption : PayTable::tr("Pay Table"), font);
    top = drawRows(painter, panel, top, pairPlus, font);
    top = drawSectionHead(painter, panel, top + (isOtherRules ? 6 : 8), PayTable::tr("Ante Bet Bonus"), font);
    top = drawRows(painter, panel, top, anteBonus, font);

    top += isOtherRules ? 2 : 8;
    painter.setPen(Qt::black);
    painter.setFont(font(false, isOtherRules ? 11 : 12));
    painter.drawText(QRectF(panel.left() + 8, top, panel.width() - 16, panel.bottom() - top - 4),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, noteOf(rules, isOtherRules));
}

bool isPayTableInPictureWords()
{
    const std::pair<QString, const char*> words[] = {
        {PayTable::tr("Pay Table"), "Pay Table"},
        {PayTable::tr("Winning Hands"), "Winning Hands"},
        {PayTable::tr("Pay"), "Pay"},
        {PayTable::tr("Ante Bet Bonus"), "Ante Bet Bonus"},
        {PayTable::tr("%1 to 1"), "%1 to 1"},
        {noteOf(RuleSet{}, false), "Paid when player has a winning hand AND the Dealer Qualifies with a hand of Queen "
                                   "High or better"},
    };
    const bool areHeadsAlike = std::all_of(std::begin(words), std::end(words),
                                           [](const auto& word) { return word.first == QLatin1String(word.second); });
    return areHeadsAlike && std::all_of(categoriesBestFirst.begin(), categoriesBestFirst.end(), [](HandCategory hand) {
               const std::string_view english = categoryName(hand);
               return words::handName(hand) == QLatin1String(english.data(), static_cast<qsizetype>(english.size()));
           });
}
