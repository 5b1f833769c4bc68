// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/pay_table_painter.h"

#include "eval/hand_category.h"
#include "words/hand_names.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// A text that does not fit the panel even in the smallest letters is told here, as the table's
// fixed boxes tell theirs; the fit test makes a failure of it.
Q_LOGGING_CATEGORY(payTableFit, "trivela.fit")

constexpr double rowStep = 19;
constexpr double columnGap = 8; // at the least, between a hand and its pay
constexpr double baseline = 14; // from the top of a row
const QColor headRed(208, 0, 0); // the column heads

struct PayTable
{
    Q_DECLARE_TR_FUNCTIONS(PayTable)
};

using Fits = std::function<bool(const QFont&)>;

// The panel's letters at their size where the texts fit; where they do not (a longer
// language), a pixel smaller at a time, down to six tenths of the size.
QFont fittedFont(const PayTableFont& font, bool isBold, int pixelSize, const Fits& fits, const QString& what)
{
    const int smallest = std::max(7, qCeil(pixelSize * 0.6));
    for (int size = pixelSize; size >= smallest; --size) {
        QFont letters = font(isBold, size);
        if (fits(letters))
            return letters;
    }
    qCWarning(payTableFit) << "The pay table's" << what << "does not fit the panel even at the smallest";
    return font(isBold, smallest);
}

// The height of text laid out in lines of the given width.
double wrappedHeight(const QFont& letters, const QString& text, const QTextOption& lines, double width)
{
    QTextLayout layout(text, letters);
    layout.setTextOption(lines);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// A text on the left and one on the right of a line of the panel, apart.
bool fitSideBySide(const QFontMetricsF& metrics, const QRectF& panel, const QString& left, const QString& right)
{
    return metrics.horizontalAdvance(left) + columnGap + metrics.horizontalAdvance(right) <= panel.width() - 20;
}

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
    painter.setFont(fittedFont(font, true, 15, [&](const QFont& letters) {
        return QFontMetricsF(letters).horizontalAdvance(title) <= panel.width() - 16;
    }, QStringLiteral("title")));
    drawCentredText(painter, QRectF(panel.left(), top, panel.width(), 22), title);
    painter.setPen(headRed);
    const QString hands = PayTable::tr("Winning Hands");
    const QString pay = PayTable::tr("Pay");
    painter.setFont(fittedFont(font, true, 13, [&](const QFont& letters) {
        return fitSideBySide(QFontMetricsF(letters), panel, hands, pay);
    }, QStringLiteral("column heads")));
    const double headTop = top + 24;
    painter.drawText(QPointF(panel.left() + 10, headTop + baseline), hands);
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
    const auto payText = [](const PayRow& row) { return PayTable::tr("%1 to 1").arg(row.pay); };
    // All the rows in one size, that of the longest.
    painter.setFont(fittedFont(font, false, 13, [&](const QFont& letters) {
        const QFontMetricsF metrics(letters);
        return std::all_of(rows.begin(), rows.end(),
                           [&](const PayRow& row) { return fitSideBySide(metrics, panel, row.hand, payText(row)); });
    }, QStringLiteral("rows")));
    const QFontMetricsF metrics(painter.font());
    for (const PayRow& row : rows) {
        const QString pay = payText(row);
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
    const QRectF noteBox(panel.left() + 8, top, panel.width() - 16, panel.bottom() - top - 4);
    const QString note = noteOf(rules, isOtherRules);
    // Wrapped between words; a word longer than the line (a long compound) is broken rather
    // than run out of the panel.
    QTextOption noteLines(Qt::AlignHCenter | Qt::AlignTop);
    noteLines.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setFont(fittedFont(font, false, isOtherRules ? 11 : 12, [&](const QFont& letters) {
        return wrappedHeight(letters, note, noteLines, noteBox.width()) <= noteBox.height();
    }, QStringLiteral("note")));
    painter.drawText(noteBox, note, noteLines);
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
