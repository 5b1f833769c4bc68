// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every text of every window the player can open, in the language in force, as lines of a
// report; TRIVELA_FIT_SHOTS names a folder for a picture of each window looked at.
class WindowWalk
{
public:
    WindowWalk(QString language, QString label);

    // The window as it stands, then with each page of each of its tab widgets in front.
    void check(QWidget& window, const QString& moment);

    // Runs open, which opens windows, modal or not, one after the other or one over the
    // other (a message, then the dialog it leads to). Each is checked as it opens, where it
    // was placed, with its tooltips, then closed; open returns once its modal windows are closed.
    void checkOpened(QWidget& table, const std::function<void()>& open, const QString& moment);

    // As checkOpened, but a modal window named inside is handed to answer once checked, in
    // place of being closed: answer types into it and presses its buttons, and what that
    // opens is checked and closed in turn.
    void checkOpened(QWidget& table, const std::function<void()>& open, const QString& moment, const QString& inside,
                     const std::function<void(QWidget&)>& answer);

    // The tooltip of every shown control of the window that has one, as Qt shows it there.
    void checkToolTips(QWidget& window, const QString& moment);

    // Every report line, and every line of a text set smaller to fit, for the test's log.
    void log() const;

    QStringList report;
    QStringList smaller;

private:
    void take(QWidget& window, const QString& moment);

    QString language;
    QString label; // the language and what the game holds, for the report and the pictures
};

// The windows' background work (exact odds, reading the record) done, and laid out.
void settle();
