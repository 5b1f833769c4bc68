// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/history_model.h"

#include "cards/card_text.h"
#include "eval/classify.h"
#include "record/record_row.h"
#include "statistics/text_format.h"
#include "stats/decision_cost.h"
#include "stats/history_text.h"

#include <QColor>
#include <QDateTime>

namespace {
QString cardsWithSymbols(const std::array<DeckPosition, 3>& cards)
{
    QStringList texts;
    for (DeckPosition card : cards)
        texts << QString::fromStdString(cardWithSymbol(card));
    return texts.join(QLatin1Char(' '));
}

QString spokenCards(const std::array<DeckPosition, 3>& cards)
{
    QStringList names;
    for (DeckPosition card : cards)
        if (isDeckPosition(card))
            names << QString::fromStdString(spokenName(card));
    return names.join(QStringLiteral(", "));
}

QVariantList cardList(const std::array<DeckPosition, 3>& cards)
{
    return {int{cards[0]}, int{cards[1]}, int{cards[2]}};
}

int handStrength(const std::string& name)
{
    return handScore(categoryFromName(name).value_or(HandCategory::None));
}
} // namespace

HistoryModel::HistoryModel(const std::vector<RecordRow>& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , rows(rows)
{
}

void HistoryModel::showFrom(std::size_t first)
{
    beginResetModel();
    handRows.clear();
    for (std::size_t i = first; i < rows.size(); ++i)
        if (rows[i].event == RecordEvent::Hand)
            handRows.push_back(i);
    endResetModel();
}

void HistoryModel::rowAppended()
{
    if (rows.empty() || rows.back().event != RecordEvent::Hand)
        return;
    const int at = static_cast<int>(handRows.size());
    beginInsertRows({}, at, at);
    handRows.push_back(rows.size() - 1);
    endInsertRows();
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(handRows.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

std::vector<RecordRow> HistoryModel::shownHands() const
{
    std::vector<RecordRow> hands;
    hands.reserve(handRows.size());
    for (std::size_t i : handRows)
        hands.push_back(rows[i]);
    return hands;
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{
        QStringLiteral("#"), QStringLiteral("Time"), QStringLiteral("Ante"), QStringLiteral("Pair Plus"),
        QStringLiteral("Decision"), QStringLiteral("Your cards"), QStringLiteral("Your hand"),
        QStringLiteral("Dealer's cards"), QStringLiteral("Dealer's hand"), QStringLiteral("Result"),
        QStringLiteral("Net"), QStringLiteral("Balance")};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (role == Qt::AccessibleTextRole && section == Number)
        return QStringLiteral("Hand number");
    return {};
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecordRow& row = rows[handRows[static_cast<std::size_t>(index.row())]];
    const int number = index.row() + 1;
    const bool isCards = index.column() == PlayerCards || index.column() == DealerCards;
    const auto& cards = index.column() == PlayerCards ? row.playerCards : row.dealerCards;
    switch (role) {
    case Qt::DisplayRole:
        return display(row, number, index.column());
    case Qt::AccessibleTextRole:
        return isCards ? spokenCards(cards) : display(row, number, index.column());
    case cardsRole:
        return isCards ? QVariant(cardList(cards)) : QVariant();
    case sortRole:
        return sortKey(row, number, index.column());
    case Qt::ForegroundRole: {
        const std::optional<double> cost = decisionCost(row);
        if (index.column() == Decision && cost && *cost > 0.0)
            return QColor(176, 0, 0);
        return {};
    }
    case Qt::TextAlignmentRole:
        switch (index.column()) {
        case Number: case Ante: case PairPlus: case Net: case Balance:
            return int{Qt::AlignRight | Qt::AlignVCenter};
        default:
            return int{Qt::AlignLeft | Qt::AlignVCenter};
        }
    default:
        return {};
    }
}

QVariant HistoryModel::display(const RecordRow& row, int number, int column) const
{
    switch (column) {
    case Number: return countText(number);
    case Time: return QDateTime::fromMSecsSinceEpoch(row.timeMs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Ante: return countText(row.anteBet);
    case PairPlus: return countText(row.pairPlusBet);
    case Decision: {
        const QString decision = row.isPlayed ? QStringLiteral("Play") : QStringLiteral("Fold");
        const std::optional<double> cost = decisionCost(row);
        // A decision that was not the best is marked with what it cost.
        return cost && *cost > 0.0
            ? QStringLiteral("%1 (cost %2)").arg(decision, QString::number(*cost, 'f', 1))
            : decision;
    }
    case PlayerCards: return cardsWithSymbols(row.playerCards);
    case PlayerHand: return QString::fromStdString(row.playerHand);
    case DealerCards: return cardsWithSymbols(row.dealerCards);
    case DealerHand: return QString::fromStdString(row.dealerHand);
    case Result: return QString::fromStdString(outcomeText(handOutcome(row)));
    case Net: return creditsText(handNet(row));
    case Balance: return countText(row.balanceAfter);
    default: return {};
    }
}

QVariant HistoryModel::sortKey(const RecordRow& row, int number, int column) const
{
    switch (column) {
    case Number: return number;
    case Time: return qlonglong{row.timeMs};
    case Ante: return int{row.anteBet};
    case PairPlus: return int{row.pairPlusBet};
    case PlayerCards: case PlayerHand: return handStrength(row.playerHand);
    case DealerCards: case DealerHand: return handStrength(row.dealerHand);
    case Net: return handNet(row);
    case Balance: return row.balanceAfter;
    default: return display(row, number, column);
    }
}
