// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "coach/coach_balloon.h"
#include "odds/decision_values.h"
#include "play/table_state.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QWidget;
class SettingsStore;
class TableNews;

// What the coach does about a decision that is not the best: nothing, a note after it, or a
// question before the hand goes on.
enum class CoachMode { Off, NotesAfter, AsksBefore };

// The strategy coach beside the table, at the rules of the hand in front of the player. It
// listens to the table's news and never touches the table's controls: "Hint" (Ctrl+H) shows
// what Play and Fold return for the hand in front of the player; coach mode (Ctrl+G cycles
// it, remembered) speaks up after a decision that was not the best, or asks before it. Its
// entries sit in the table's right-click menu, its balloon on the felt.
class Coach : public QObject
{
    Q_OBJECT

public:
    Coach(QWidget& table, TableNews& news, SettingsStore& settings,
          AnnounceFunction announce = announceToScreenReaders);
    ~Coach() override;

    QAction* hintAction() const { return hint; }
    // "Coach mode" in the right-click menu: its three settings in a submenu; Ctrl+G cycles them.
    QAction* coachModeAction() const { return coachMode; }
    CoachMode mode() const { return currentMode; }
    void setMode(CoachMode mode);
    const CoachBalloon& balloon() const { return *note; }

    // For the table to ask when Play or Fold is pressed: while the coach asks before a mistake,
    // a decision the other one beats holds the hand, and the balloon asks whether to go on.
    // The table's next Play or Fold answers.
    DecisionCheck decisionCheck();

private slots:
    void onHandStarting();
    void onDecisionOpened(const HandSlots& playerCards, qint16 anteBet, qint16 pairPlusBet, const RuleSet& rules);
    void onDecisionMade(bool isPlayed);
    void showHint();

private:
    std::optional<odds::DecisionValues> valuesOfOpenHand();
    bool asksBefore(bool isPlayed);
    QString storeMode(); // why the mode could not be kept; empty when it was
    static QString modeText(CoachMode mode);

    SettingsStore& settings;
    std::unique_ptr<odds::DecisionTable> decisions; // built when first needed
    bool isDecisionTableBroken = false;
    QAction* hint;
    QAction* coachMode;
    std::array<QAction*, 3> modeChoices{}; // by CoachMode
    CoachMode currentMode = CoachMode::Off;
    CoachBalloon* note;

    HandSlots openCards = makeHand(noCard, noCard, noCard);
    odds::Stakes openStakes;
    RuleSet openRules;
    std::optional<odds::DecisionValues> openValues;
};
