// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "pay_table_art.h"

#include "fonts.h"
#include "picture.h"

#include <QFontMetricsF>

namespace {

struct PayRow
{
    const char* hand;
    const char* pay;
};

// These words are painted in English as written; they do not go through the words lookup.
constexpr PayRow pairPlusRows[] = {{"Straight Flush", "40 to 1"}, {"Three of a Kind", "30 to 1"},
    {"Straight", "6 to 1"}, {"Flush", "3 to 1"}, {"Pair", "1 to 1"}};
constexpr PayRow anteBonusRows[] = {{"Straight Flush", "5 to 1"},
    {"Three of a Kind", "4 to 1"}, {"Straight", "1 to 1"}};

// Each row is 19 pixels tall, with the text baseline 14 pixels below the row's top.
constexpr double rowStep = 19;
constexpr double baseline = 14; // from the top of a row

// A black bar with its title, then the red column heads; returns the top of the first row.
double drawSectionHead(QPainter& painter, const QRectF& panel, double top, const QString& title)
{
    // The bar is inset 4 pixels on each side and is 22 pixels tall, while the title is centred on
    // the full panel width.
    painter.fillRect(QRectF(panel.left() + 4, top, panel.width() - 8, 22), Qt::black);
    painter.setPen(Qt::white);
    painter.setFont(artFont(ArtFace::SansBold, 15));
    drawCentredText(painter, QRectF(panel.left(), top, panel.width(), 22), title);
    painter.setPen(QColor(208, 0, 0));
    painter.setFont(artFont(ArtFace::SansBold, 13));
    // The column heads sit 24 pixels below the section's top: the 22-pixel bar plus 2.
    const double headTop = top + 24;
    painter.drawText(QPointF(panel.left() + 10, headTop + baseline),
        QStringLiteral("Winning Hands"));
    const QString pay = QStringLiteral("Pay");
    const double payWidth = QFontMetricsF(painter.font()).horizontalAdvance(pay);
    // "Pay" ends 10 pixels inside the right edge, measured in the head font.
    painter.drawText(QPointF(panel.right() - 10 - payWidth, headTop + baseline), pay);
    // For example, a section starting at 4 puts the heads at 28 and returns 47 as the top of the
    // first row.
    return headTop + rowStep;
}

// The array size is a template parameter, so one function takes both tables.
template <std::size_t N>
double drawRows(QPainter& painter, const QRectF& panel, double top, const PayRow (&rows)[N])
{
    painter.setPen(Qt::black);
    painter.setFont(artFont(ArtFace::Sans, 13));
    const QFontMetricsF metrics(painter.font());
    for (const PayRow& row : rows) {
        const QString pay = QLatin1String(row.pay);
        painter.drawText(QPointF(panel.left() + 10, top + baseline), QLatin1String(row.hand));
        // Each pay figure is right-aligned 10 pixels inside the panel, using the row font's
        // metrics.
        painter.drawText(QPointF(panel.right() - 10 - metrics.horizontalAdvance(pay),
                             top + baseline), pay);
        top += rowStep;
    }
    // Returns the top of the space just below the last row.
    return top;
}

void drawFootNote(QPainter& painter, const QRectF& panel, double top)
{
    painter.setPen(Qt::black);
    painter.setFont(artFont(ArtFace::Sans, 12));
    // The note is wrapped inside a box that runs from top down to 4 pixels above the panel's
    // bottom.
    const QRectF box(panel.left() + 8, top, panel.width() - 16, panel.bottom() - top - 4);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Paid when player has a winning hand AND the Dealer Qualifies with a "
                       "hand of Queen High or better"));
}

} // namespace

// The panel is framed, then the sections are stacked downward with 8-pixel gaps. From a panel top
// of 0: the first bar at 4, rows from 47 to 142, the second bar at 150, rows from 193 to 250, and
// the note at 258.
void drawPayTable(QPainter& painter, const QRectF& panel)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps the 1-pixel frame on the panel's own edge pixels.
    painter.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
    double top = drawSectionHead(painter, panel, panel.top() + 4, QStringLiteral("Pay Table"));
    top = drawRows(painter, panel, top, pairPlusRows);
    top = drawSectionHead(painter, panel, top + 8, QStringLiteral("Ante Bet Bonus"));
    top = drawRows(painter, panel, top, anteBonusRows);
    drawFootNote(painter, panel, top + 8);
}
