// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/card_delegate.h"

#include "cards/card_text.h"
#include "statistics/history_model.h"
#include "stats/history_text.h"

#include <QApplication>
#include <QPainter>

namespace {
const QColor redSuit(200, 0, 0);
}

void CardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant cards = index.data(HistoryModel::cardsRole);
    // Cells without the cards role are painted the usual way.
    if (!cards.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // The style paints the cell's background, selection and focus, but no text; the cards are
    // drawn one by one over it.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const bool isSelected = option.state.testFlag(QStyle::State_Selected);
    const QColor black = option.palette.color(isSelected ? QPalette::HighlightedText : QPalette::Text);
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &background, widget);
    int x = textArea.left();
    painter->save();
    painter->setFont(option.font);
    for (const QVariant& card : cards.toList()) {
        const auto position = static_cast<DeckPosition>(card.toInt());
        const QString text = QString::fromStdString(cardWithSymbol(position));
        // Red only when the cell is not selected; a selected cell uses the highlighted text colour
        // so it stays readable on the highlight.
        painter->setPen(isRedCard(position) && !isSelected ? redSuit : black);
        painter->drawText(QRect(x, textArea.top(), textArea.right() - x, textArea.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        // Each card moves on by its width plus a space, and the next card's rectangle shrinks to
        // the width still left.
        x += option.fontMetrics.horizontalAdvance(text + QLatin1Char(' '));
    }
    painter->restore();
}
