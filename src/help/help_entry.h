// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;
class QAction;
class QWidget;

// The table's "Help" entry (F1, and in the felt's right-click menu): F1 works from every window
// of the game, wherever the focus is, and opens the handbook at the topic of the window that
// had it (the table: how to play; Statistics; Practice).
class HelpEntry : public QObject
{
    Q_OBJECT

public:
    HelpEntry(QWidget& table, QString language, QHash<QString, QString> facts);

    QAction* action() const { return openAction; }
    // None until the entry is first used.
    HelpWindow* window() const;

    // The topic of the handbook for a window of the game, by the name of its class.
    static QString topicFor(const QWidget* window);

public slots:
    void open();

private:
    void belongTo(QWidget* modal);

    QWidget& table;
    QString language;
    QHash<QString, QString> facts;
    QAction* openAction;
    QPointer<HelpWindow> helpWindow;
};
