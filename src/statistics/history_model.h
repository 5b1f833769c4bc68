// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <deque>

// The hands of a stretch of the record, one line each, read from the record file a page at
// a time as the view scrolls (so a long record costs no more to show than a short one) and
// sorted by SQL, where an index keeps every sort quick. A hand's number is its id in the
// record, the same number the CSV export and tcp-history give it.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, Time, Ante, PairPlus, Decision, PlayerCards, PlayerHand, DealerCards, DealerHand,
                  Result, Net, Balance, ColumnCount };
    // The deck positions of a cards column, as a list of ints, for the painting of the cards.
    static constexpr int cardsRole = Qt::UserRole + 1;

    explicit HistoryModel(QObject* parent = nullptr);
    ~HistoryModel() override;

    // Shows the hands of the record file at `path` with ids from `firstId` on; an empty path
    // shows none. Failures to read are given by failure() and shown as no more rows.
    void showRecord(const QString& path, std::int64_t firstId);
    // A row just stored in the record.
    void rowAppended(const RecordRow& row);
    QString failure() const { return readFailure; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void restart();
    void closeConnection();
    QVariant display(const RecordRow& row, int column) const;

    QString connectionName;
    QString recordPath;
    std::int64_t firstId = 1;
    int sortColumn = Number;
    Qt::SortOrder sortOrder = Qt::DescendingOrder;
    std::deque<RecordRow> hands; // the rows fetched so far, in the order shown
    qint64 rowsRead = 0;         // the rows read, those the game never wrote among them
    bool isAtEnd = true;
    QString readFailure;
};
