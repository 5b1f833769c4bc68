// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "coach/coach_balloon.h"
#include "odds/decision_values.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QWidget;
class SettingsStore;
class TableNews;

// The strategy coach beside the table, at the rules of the hand in front of the player. It only listens to the table's news and never touches
// the table's controls: "Hint" (Ctrl+H) shows what Play and Fold return for the hand in
// front of the player; coach mode (Ctrl+G, remembered) speaks up after a decision that was
// not the best. Its entries sit in the table's right-click menu, its balloon on the felt.
class Coach : public QObject
{
    Q_OBJECT

public:
    Coach(QWidget& table, TableNews& news, SettingsStore& settings,
          AnnounceFunction announce = announceToScreenReaders);
    ~Coach() override;

    QAction* hintAction() const { return hint; }
    QAction* coachModeAction() const { return coachMode; }
    const CoachBalloon& balloon() const { return *note; }

private slots:
    void onHandStarting();
    void onDecisionOpened(const HandSlots& playerCards, qint16 anteBet, qint16 pairPlusBet, const RuleSet& rules);
    void onDecisionMade(bool isPlayed);
    void showHint();
    void onCoachModeToggled(bool isOn);

private:
    std::optional<odds::DecisionValues> valuesOfOpenHand();

    SettingsStore& settings;
    std::unique_ptr<odds::DecisionTable> decisions; // built when first needed
    bool isDecisionTableBroken = false;
    QAction* hint;
    QAction* coachMode;
    CoachBalloon* note;

    HandSlots openCards = makeHand(noCard, noCard, noCard);
    odds::Stakes openStakes;
    RuleSet openRules;
    std::optional<odds::DecisionValues> openValues;
};
