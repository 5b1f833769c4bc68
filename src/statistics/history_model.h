// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <vector>

struct RecordRow;

// The hands of a stretch of the record, one line each, numbered oldest first. It reads the
// window's rows in place; the window tells it when a row is appended.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, Time, Ante, PairPlus, Decision, PlayerCards, PlayerHand, DealerCards, DealerHand,
                  Result, Net, Balance, ColumnCount };
    // A number or text that sorts the column the way a player expects (hands by strength).
    static constexpr int sortRole = Qt::UserRole;
    // The deck positions of a cards column, as a list of ints, for the painting of the cards.
    static constexpr int cardsRole = Qt::UserRole + 1;

    explicit HistoryModel(const std::vector<RecordRow>& rows, QObject* parent = nullptr);

    // Show the hands from rows[first] on.
    void showFrom(std::size_t first);
    // The last of the rows is new.
    void rowAppended();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows of the hands shown, oldest first.
    std::vector<RecordRow> shownHands() const;

private:
    QVariant display(const RecordRow& row, int number, int column) const;
    QVariant sortKey(const RecordRow& row, int number, int column) const;

    const std::vector<RecordRow>& rows;
    std::vector<std::size_t> handRows; // indices into rows
};
