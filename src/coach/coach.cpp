// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach.h"

#include "coach/coach_text.h"
#include "game/table_news.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <exception>

// Parented to the table, so Qt deletes the coach with it; the two actions are children of the
// table as well.
Coach::Coach(QWidget& table, TableNews& news, SettingsStore& settings, AnnounceFunction announce)
    : QObject(&table)
    , settings(settings)
    , hint(new QAction(tr("Hint"), &table))
    , coachMode(new QAction(tr("Coach mode"), &table))
    , note(new CoachBalloon(table, std::move(announce)))
{
    hint->setObjectName(QStringLiteral("actionHint"));
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    hint->setEnabled(false);
    coachMode->setObjectName(QStringLiteral("actionCoachMode"));
    coachMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // Added to the table so their shortcuts work anywhere in its window.
    for (QAction* action : {hint, coachMode}) {
        action->setShortcutContext(Qt::WindowShortcut);
        table.addAction(action);
    }

    // The three settings, one of them checked, in the entry's submenu.
    auto* choices = new QMenu(&table);
    // The group makes the three choices exclusive, so checking one unchecks the other two.
    auto* group = new QActionGroup(choices);
    for (const CoachMode mode : {CoachMode::Off, CoachMode::NotesAfter, CoachMode::AsksBefore}) {
        QAction* choice = choices->addAction(modeText(mode));
        choice->setCheckable(true);
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, mode] { setMode(mode); });
        // Indexed by the enum's value: Off 0, NotesAfter 1, AsksBefore 2.
        modeChoices[static_cast<std::size_t>(mode)] = choice;
    }
    coachMode->setMenu(choices);

    // enabled=1 alone is the coach mode of older games, the note after a mistake.
    const bool isOn = settings.read(storedKeys::gameApplication, storedKeys::coachSection, storedKeys::coachEnabled,
                                    QStringLiteral("0"))
        == QLatin1String("1");
    const bool asks = settings.read(storedKeys::gameApplication, storedKeys::coachSection, storedKeys::coachAsks,
                                    QStringLiteral("0"))
        == QLatin1String("1");
    // Stored enabled=1 with asks=1 gives AsksBefore, enabled=1 alone NotesAfter; enabled=0 gives
    // Off whatever asks holds.
    currentMode = !isOn ? CoachMode::Off : asks ? CoachMode::AsksBefore : CoachMode::NotesAfter;
    modeChoices[static_cast<std::size_t>(currentMode)]->setChecked(true);

    connect(hint, &QAction::triggered, this, &Coach::showHint);
    connect(coachMode, &QAction::triggered, this, [this] {
        // Ctrl+G steps through the enum and wraps: Off, NotesAfter, AsksBefore, then Off again.
        setMode(static_cast<CoachMode>((static_cast<int>(currentMode) + 1) % 3));
    });
    connect(&news, &TableNews::handStarting, this, &Coach::onHandStarting);
    connect(&news, &TableNews::decisionOpened, this, &Coach::onDecisionOpened);
    connect(&news, &TableNews::decisionMade, this, &Coach::onDecisionMade);
}

Coach::~Coach() = default;

void Coach::onHandStarting()
{
    note->hide();
}

void Coach::onDecisionOpened(const HandSlots& playerCards, qint16 anteBet, qint16 pairPlusBet, const RuleSet& rules)
{
    openCards = playerCards;
    openStakes = {anteBet, pairPlusBet};
    openRules = rules;
    // Cleared so the new hand's values are worked out afresh instead of reusing the last hand's.
    openValues.reset();
    hint->setEnabled(true);
    // Worked out while the player thinks, once the deal is on screen, so that neither a hint
    // nor the comment after the decision waits for it.
    QTimer::singleShot(0, this, [this] { valuesOfOpenHand(); });
}

void Coach::onDecisionMade(bool isPlayed)
{
    // The decision is taken: no hint or balloon belongs to it any more, whatever the mode.
    hint->setEnabled(false);
    note->hide();
    if (currentMode != CoachMode::NotesAfter)
        return;
    // Reuses the values cached by the deferred call from onDecisionOpened, or works them out now;
    // no note when they cannot be had.
    const auto values = valuesOfOpenHand();
    if (!values)
        return;
    // A fold turns the cards face down: the note names them.
    const Deck& deck = standardDeck();
    const QString hand = isPlayed ? handName(deck, openCards) : foldedHandText(deck, openCards);
    const QString said = mistakeText(hand, isPlayed, *values);
    if (!said.isEmpty())
        note->say(said);
}

void Coach::showHint()
{
    if (!hint->isEnabled())
        return;
    if (const auto values = valuesOfOpenHand())
        note->say(hintText(*values));
}

void Coach::setMode(CoachMode mode)
{
    currentMode = mode;
    // Checks the matching submenu entry, so a Ctrl+G cycle and a submenu choice show the same
    // state.
    modeChoices[static_cast<std::size_t>(mode)]->setChecked(true);
    const QString notKept = storeMode();
    // The balloon confirms the mode briefly, adding the store's reason when notKept is not empty.
    note->sayBriefly(notKept.isEmpty() ? modeText(mode)
                                       : tr("%1. It could not be kept for the next time: %2").arg(modeText(mode), notKept));
}

QString Coach::storeMode()
{
    const auto flag = [](bool isSet) { return isSet ? QStringLiteral("1") : QStringLiteral("0"); };
    const SettingsWrite enabled = settings.write(storedKeys::gameApplication, storedKeys::coachSection,
                                                 storedKeys::coachEnabled, flag(currentMode != CoachMode::Off));
    const SettingsWrite asks = settings.write(storedKeys::gameApplication, storedKeys::coachSection,
                                              storedKeys::coachAsks, flag(currentMode == CoachMode::AsksBefore));
    // Both flags are written even if the first write fails; the first write's reason wins when it
    // failed, otherwise the second write's reason is returned.
    return !enabled.isSaved ? enabled.reason : asks.reason;
}

QString Coach::modeText(CoachMode mode)
{
    switch (mode) {
    case CoachMode::NotesAfter: return tr("Coach mode: notes after a mistake");
    case CoachMode::AsksBefore: return tr("Coach mode: asks before a mistake");
    case CoachMode::Off: break;
    }
    // Off, and any value outside the enum, fall through to here.
    return tr("Coach mode off");
}

DecisionCheck Coach::decisionCheck()
{
    // A QPointer, so a check called after the coach is gone answers false and lets the decision
    // through.
    return [coach = QPointer<Coach>(this)](bool isPlayed) { return coach && coach->asksBefore(isPlayed); };
}

// The balloon asks, and the hand waits. Whatever goes wrong, nothing is asked.
bool Coach::asksBefore(bool isPlayed)
{
    if (currentMode != CoachMode::AsksBefore)
        return false;
    const auto values = valuesOfOpenHand();
    // Only a decision the other one beats is held; values that cannot be had never hold the hand.
    if (!values || !odds::isMistake(*values, isPlayed))
        return false;
    const QString by = differenceText(values->cost(isPlayed));
    note->say(isPlayed ? tr("Fold is better by %1. Play anyway? Press Play again to play, or Fold.").arg(by)
                       : tr("Play is better by %1. Fold anyway? Press Fold again to fold, or Play.").arg(by));
    return true;
}

// Worked out once a hand, when first asked. Whatever goes wrong, the coach keeps quiet and
// the hand goes on.
std::optional<odds::DecisionValues> Coach::valuesOfOpenHand()
{
    // Cached per hand in openValues; after one failure nothing is tried again for as long as the
    // coach lives.
    if (openValues || isDecisionTableBroken)
        return openValues;
    try {
        if (!decisions)
            decisions = std::make_unique<odds::DecisionTable>(standardDeck());
        openValues = decisions->values(openRules, openCards, openStakes);
    } catch (const std::exception&) {
        // The exception is swallowed, so openValues stays empty and every caller treats that as no
        // advice.
        isDecisionTableBroken = true;
    }
    return openValues;
}
