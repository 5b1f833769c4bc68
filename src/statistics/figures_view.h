// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTreeWidget>

#include <optional>

struct ExpectedReturn;
struct HandStatistics;

// The figures of one stretch of the record, in sections a screen reader walks row by row.
class FiguresView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FiguresView(QWidget* parent = nullptr);

    // Without the expected return (the house edges of some rules are not known yet), the
    // expected figures say that they are still being worked out; without runs (the record
    // is still being read), so do the runs and the complete ties. Hands dealt under other
    // rules than this table's, or under more than one set, say so.
    void showFigures(const HandStatistics& statistics, const std::optional<ExpectedReturn>& expected,
                     bool hasRuns = true);
    // The value shown beside a figure's name, for tests and screen readers.
    QString valueOf(const QString& figure) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitValues();
    QTreeWidgetItem* section(const QString& name);
    void setFigure(QTreeWidgetItem* section, const QString& name, const QString& value);
    void removeFigure(QTreeWidgetItem* section, const QString& name);
};
