// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/strategy_page.h"

#include "odds/strategy_card.h"

#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int highestCard = 14;
constexpr int lowestHigh = 5; // Four-Three-Two is a straight
constexpr int highestSecond = 13;
constexpr int lowestSecond = 3;

QString valueName(int value)
{
    return QString::fromStdString(odds::valueLetter(value));
}

QString wordsOf(const odds::StrategyCard& card)
{
    QString text = QStringLiteral("<p><b>%1</b></p>").arg(QString::fromStdString(card.bestPlay).toHtmlEscaped());
    if (card.exceptions.empty()) {
        text += QStringLiteral("<p>Card removal makes no exception to that rule.</p>");
    } else {
        QStringList items;
        for (const odds::StrategyException& e : card.exceptions)
            items << QStringLiteral("%1 %2 %3").arg(e.isWorthPlaying ? QStringLiteral("play") : QStringLiteral("fold"),
                                                    QString::fromStdString(e.ranks), QString::fromStdString(e.suits));
        text += QStringLiteral("<p>Card removal makes %1: %2.</p>")
                    .arg(items.size() == 1 ? QStringLiteral("one exception")
                                           : QStringLiteral("%1 exceptions").arg(items.size()),
                         items.join(QStringLiteral("; ")).toHtmlEscaped());
    }
    text += QStringLiteral("<p>%1</p><p>%2</p>")
                .arg(QString::fromStdString(card.pairPlusWords).toHtmlEscaped(),
                     QString::fromStdString(card.noAnteWords).toHtmlEscaped());
    text += QStringLiteral("<p>The lowest third card worth playing with a high-card hand, by its highest card"
                           " (rows) and second card (columns); \u201c-\u201d: fold whatever the third card.</p>");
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
    words->setFocusPolicy(Qt::StrongFocus);
    boundary->setObjectName(QStringLiteral("strategyBoundary"));
    boundary->setAccessibleName(QStringLiteral("Lowest third card worth playing, by highest card and second card"));
    boundary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    boundary->setSelectionMode(QAbstractItemView::SingleSelection);
    boundary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    boundary->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int second = highestSecond; second >= lowestSecond; --second) {
        auto* header = new QTableWidgetItem(valueName(second));
        header->setData(Qt::AccessibleTextRole, QStringLiteral("Second card ") + valueName(second));
        boundary->setHorizontalHeaderItem(highestSecond - second, header);
    }
    for (int high = highestCard; high >= lowestHigh; --high) {
        auto* header = new QTableWidgetItem(valueName(high));
        header->setData(Qt::AccessibleTextRole, QStringLiteral("Highest card ") + valueName(high));
        boundary->setVerticalHeaderItem(highestCard - high, header);
    }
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
    boundary->clearContents();
    for (const odds::BoundaryCell& cell : card.boundary) {
        const QString shown = cell.lowestThird == 0 ? QStringLiteral("-") : valueName(cell.lowestThird);
        auto* item = new QTableWidgetItem(shown);
        item->setTextAlignment(Qt::AlignCenter);
        // Played cells green, folded ones grey: the boundary shows at a glance.
        item->setBackground(cell.lowestThird == 0 ? QColor(0xe4, 0xe4, 0xe4) : QColor(0xc8, 0xe8, 0xc0));
        item->setForeground(QColor(0x20, 0x20, 0x20));
        item->setData(Qt::AccessibleTextRole,
                      cell.lowestThird == 0 ? QStringLiteral("%1 %2: fold").arg(valueName(cell.high), valueName(cell.second))
                                            : QStringLiteral("%1 %2: play with %3 or higher")
                                                  .arg(valueName(cell.high), valueName(cell.second), shown));
        boundary->setItem(highestCard - cell.high, highestSecond - cell.second, item);
    }
}
