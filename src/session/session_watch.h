// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/main_window.h"
#include "play/session_figures.h"
#include "session/session_settings.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAction;
class QMessageBox;
class SettingsStore;
class TableNews;

// This run at the table, beside it: when it began, its hands and their net result. "Session…"
// (Ctrl+E) in the right-click menu shows them, first thing a screen reader reads, with the
// settings: a reality check every 30, 60 or 120 minutes, shown only between hands, offering to
// go on or to Cash Out; a loss limit, past which Deal and Max Bet ask before the next hand; and
// the figures in the window title. All of them are off until the player sets them.
class SessionWatch : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a clock that only goes forward.
    using Clock = std::function<qint64()>;
    struct Wiring
    {
        Clock now;                           // none: a steady clock started with the run
        qint64 minuteMs = 60'000;            // the length of a minute, shorter for a quick try
        std::function<void()> cashOut = {}; // the table's Cash Out, the reality check's other choice
    };

    SessionWatch(QWidget& table, TableNews& news, SettingsStore& settings, Wiring wiring);

    // For the table to ask before each hand: true unless the loss limit is reached and the
    // player chooses not to deal.
    HandCheck handCheck();
    QAction* action() const { return openAction; }
    const SessionFigures& figures() const { return session; }
    const SessionSettings& settings() const { return chosen; }
    // "This session: 1 h 05 min played, 37 hands, net result -120 credits."
    QString figuresText() const;
    // Takes settings as the dialog gives them (they are stored by the dialog's OK).
    void apply(const SessionSettings& settings);

public slots:
    void open();
    // Shows the reality check if one is due and no hand is on; the timer calls it too.
    void checkReality();

signals:
    void realityCheckShown(QMessageBox* box);

private:
    void onHandSettled(const SettledHand& hand);
    bool mayDealNextHand();
    void showRealityCheck();
    void showInTitle();
    QString playedText() const;
    QString netText() const;
    QString handsText() const;

    QWidget& table;
    SettingsStore& store;
    Wiring wiring;
    QString baseTitle;
    SessionFigures session;
    SessionSettings chosen;
    bool isHandOn = false;
    qint64 checksSinceMs = 0; // the start of the run, or when the reality check was last set
    qint64 checksShown = 0;
    QPointer<QMessageBox> realityBox;
    QAction* openAction;
    QTimer tick;
};
