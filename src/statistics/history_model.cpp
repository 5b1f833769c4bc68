// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/history_model.h"

#include "cards/card_text.h"
#include "coach/coach_text.h"
#include "record/record_connection.h"
#include "record/record_query.h"
#include "record/record_sql.h"
#include "record/statistics_queries.h"
#include "statistics/text_format.h"
#include "stats/decision_cost.h"
#include "stats/hand_outcome.h"
#include "stats/history_text.h"

#include <QColor>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>


namespace {
// Lines fetched at a time: a few screens' worth.
constexpr int pageSize = 200;

QString cardsWithSymbols(const std::array<DeckPosition, 3>& cards)
{
    QStringList texts;
    for (DeckPosition card : cards)
        texts << QString::fromStdString(cardWithSymbol(card));
    return texts.join(QLatin1Char(' '));
}

// Only cards that isDeckPosition accepts are named, so a position that is not a card is left out
// of the spoken text.
QString spokenCards(const std::array<DeckPosition, 3>& cards)
{
    QStringList names;
    for (DeckPosition card : cards)
        if (isDeckPosition(card))
            names << QString::fromStdString(spokenName(card));
    return names.join(QStringLiteral(", "));
}

// The raw deck positions in card order, given through cardsRole to whatever paints the cards.
QVariantList cardList(const std::array<DeckPosition, 3>& cards)
{
    return {int{cards[0]}, int{cards[1]}, int{cards[2]}};
}

// What each column sorts by, spelt as the record's indexes spell it; empty for the id.
QString sortKey(int column)
{
    // The cards and hand columns of one side share the hand-strength SQL, so sorting by cards
    // orders by hand rank, not card text. Number and Time fall to the empty key and sort by id
    // alone.
    switch (column) {
    case HistoryModel::Ante: return QStringLiteral("ante_bet");
    case HistoryModel::PairPlus: return QStringLiteral("pair_plus_bet");
    case HistoryModel::Decision: return QStringLiteral("is_played");
    case HistoryModel::PlayerCards: case HistoryModel::PlayerHand: return handStrengthSql(QStringLiteral("player_hand"));
    case HistoryModel::DealerCards: case HistoryModel::DealerHand: return handStrengthSql(QStringLiteral("dealer_hand"));
    case HistoryModel::Result: return handResultSql();
    case HistoryModel::Net: return handNetSql();
    case HistoryModel::Balance: return QStringLiteral("balance_after");
    default: return {};
    }
}
} // namespace

HistoryModel::HistoryModel(QObject* parent)
    : QAbstractTableModel(parent)
    , connectionName(uniqueRecordConnectionName(QStringLiteral("history")))
{
}

HistoryModel::~HistoryModel()
{
    closeConnection();
}

void HistoryModel::closeConnection()
{
    closeRecordDatabase(connectionName);
}

void HistoryModel::showRecord(const QString& path, std::int64_t first)
{
    // The connection is reopened only when the path changes; a new firstId alone just restarts the
    // reading. A failure to open is kept in readFailure.
    if (path != recordPath) {
        closeConnection();
        recordPath = path;
        if (!path.isEmpty()) {
            // A connection of the UI thread's own: the workers' connections are theirs.
            if (const QString reason = openRecordDatabase(connectionName, path, RecordAccess::Read); !reason.isEmpty())
                readFailure = reason;
        }
    }
    firstId = first;
    restart();
}

void HistoryModel::restart()
{
    // Clears the rows and sets rowsRead to 0 so the next page starts at offset 0. Then, unless no
    // record is shown, it fetches the first page at once in the current sort.
    beginResetModel();
    hands.clear();
    rowsRead = 0;
    isAtEnd = recordPath.isEmpty();
    endResetModel();
    if (!isAtEnd)
        fetchMore({});
}

void HistoryModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the model's range is ignored and the current order stays.
    if (column < 0 || column >= ColumnCount)
        return;
    sortColumn = column;
    sortOrder = order;
    restart();
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    // Only the root has rows. The view keeps fetching until a short or failed page sets isAtEnd.
    return !parent.isValid() && !isAtEnd;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || isAtEnd)
        return;
    const QString key = sortKey(sortColumn);
    const QString direction = sortOrder == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // The sort key comes first and the id breaks ties in the same direction, so paging by offset
    // sees one stable order. For example, Net descending gives "<net sql> DESC, id DESC", while
    // Number gives just "id DESC".
    const QString order = (key.isEmpty() ? QString() : key + QLatin1Char(' ') + direction + QStringLiteral(", "))
        + QStringLiteral("id ") + direction;
    // A firstId of 1 or below means the whole record, whose query takes no lower bound. Otherwise
    // firstId is bound first, ahead of the page size and the offset.
    const bool isAllTime = firstId <= 1;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    query.prepare(historyPageSql(order, isAllTime));
    if (!isAllTime)
        query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(pageSize);
    // The offset counts every row read, damaged ones too, so a skipped row is never read again on
    // the next page.
    query.addBindValue(QVariant::fromValue(rowsRead));
    std::vector<RecordRow> page;
    qint64 pageRows = 0;
    if (query.exec()) {
        while (query.next()) {
            ++pageRows;
            std::string damage;
            const RecordRow row = recordRowFromQuery(query, damage);
            if (damage.empty()) // a row the game never wrote is no hand of the history
                page.push_back(row);
        }
    }
    rowsRead += pageRows;
    if (query.lastError().isValid()) {
        readFailure = query.lastError().databaseText();
        isAtEnd = true;
    }
    // A page shorter than pageSize ends the reading. A record of 450 hands is read as 200, 200 and
    // 50, and the 50 sets isAtEnd. Damaged rows still count toward the page, so they do not end
    // the reading early.
    isAtEnd = isAtEnd || pageRows < pageSize;
    // A page where every row was damaged inserts nothing but has still moved rowsRead on.
    if (page.empty())
        return;
    const int at = rowCount();
    beginInsertRows({}, at, at + static_cast<int>(page.size()) - 1);
    hands.insert(hands.end(), page.begin(), page.end());
    endInsertRows();
}

void HistoryModel::rowAppended(const RecordRow& row)
{
    // Only hands are taken, and only while a record is shown and the id falls in the stretch
    // shown.
    if (row.event != RecordEvent::Hand || recordPath.isEmpty() || row.id < firstId)
        return;
    // Newest first, as the history opens: the hand goes on top. In any other order it finds
    // its place by a new first page.
    if (sortColumn == Number && sortOrder == Qt::DescendingOrder) {
        // The new row on top shifts every stored row down by one, so the offset grows by one and
        // the next page does not read that row again.
        ++rowsRead;
        beginInsertRows({}, 0, 0);
        hands.push_front(row);
        endInsertRows();
    } else {
        restart();
    }
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(hands.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{
        QStringLiteral("#"), QStringLiteral("Time"), QStringLiteral("Ante"), QStringLiteral("Pair Plus"),
        QStringLiteral("Decision"), QStringLiteral("Your cards"), QStringLiteral("Your hand"),
        QStringLiteral("Dealer's cards"), QStringLiteral("Dealer's hand"), QStringLiteral("Result"),
        QStringLiteral("Net"), QStringLiteral("Balance")};
    // Only horizontal headers within the columns have text. The # column also gives a longer name
    // to screen readers and tooltips.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (section == Number && (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole))
        return QStringLiteral("Hand number in the record, as in the exported CSV");
    return {};
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecordRow& row = hands[static_cast<std::size_t>(index.row())];
    const bool isCards = index.column() == PlayerCards || index.column() == DealerCards;
    // For columns other than the cards columns this picks the dealer's cards, but they are used
    // only when isCards holds.
    const auto& cards = index.column() == PlayerCards ? row.playerCards : row.dealerCards;
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case Qt::AccessibleTextRole:
        // Screen readers get the cards as spoken names instead of suit symbols.
        return isCards ? spokenCards(cards) : display(row, index.column());
    case cardsRole:
        return isCards ? QVariant(cardList(cards)) : QVariant();
    case Qt::ForegroundRole: {
        const std::optional<double> cost = decisionCost(row);
        // A decision with a positive cost is drawn in dark red, the same rows whose Decision text
        // names the cost.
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

QVariant HistoryModel::display(const RecordRow& row, int column) const
{
    switch (column) {
    case Number: return countText(row.id);
    // The time is stored as milliseconds since the epoch and shown in local time.
    case Time: return QDateTime::fromMSecsSinceEpoch(row.timeMs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Ante: return countText(row.anteBet);
    case PairPlus: return countText(row.pairPlusBet);
    case Decision: {
        const QString decision = row.isPlayed ? QStringLiteral("Play") : QStringLiteral("Fold");
        const std::optional<double> cost = decisionCost(row);
        // A decision that was not the best is marked with what it cost, as the coach says it.
        return cost && *cost > 0.0
            ? QStringLiteral("%1 (cost %2)").arg(decision, differenceText(*cost))
            : decision;
    }
    case PlayerCards: return cardsWithSymbols(row.playerCards);
    case PlayerHand: return QString::fromStdString(row.playerHand);
    case DealerCards: return cardsWithSymbols(row.dealerCards);
    case DealerHand: return QString::fromStdString(row.dealerHand);
    case Result: return QString::fromStdString(outcomeText(handOutcome(row)));
    case Net: return creditsText(std::int64_t{handNet(row)}); // the history's signed form
    case Balance: return countText(row.balanceAfter);
    default: return {};
    }
}
