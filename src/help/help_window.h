// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

// The game's handbook in the player's language, beside the table: how to play, the keys, the
// coach, Practice, Statistics, the hand record and where the files are. A contents list of
// links leads to each topic; Ctrl+F finds a word, Escape closes. The text is one page of the
// program's resources (":/help/<language>.html") in which {name} stands for one of the facts
// the game knows only when it runs, such as a file's path.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(const QString& language, const QHash<QString, QString>& facts, QWidget* parent = nullptr);

    // Shows and raises the window at a topic: an anchor of the page ("keys", "statistics").
    void showTopic(const QString& topic);

    QTextBrowser* browser() const { return page; }

private:
    void find(bool backward);
    void fitScreen();

    QTextBrowser* page;
    QLineEdit* findText;
    QLabel* findResult;
    bool isPlaced = false; // beside the table, the first time it is shown
};

// The page of the language, English when there is none; the facts filled in, HTML-escaped.
QString helpPage(const QString& language, const QHash<QString, QString>& facts);
