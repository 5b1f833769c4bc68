// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach.h"

#include "coach/coach_text.h"
#include "game/table_news.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QTimer>

#include <exception>

Coach::Coach(QWidget& table, TableNews& news, SettingsStore& settings, AnnounceFunction announce)
    : QObject(&table)
    , settings(settings)
    , hint(new QAction(QStringLiteral("Hint"), &table))
    , coachMode(new QAction(QStringLiteral("Coach mode"), &table))
    , note(new CoachBalloon(table, std::move(announce)))
{
    hint->setObjectName(QStringLiteral("actionHint"));
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    hint->setEnabled(false);
    coachMode->setObjectName(QStringLiteral("actionCoachMode"));
    coachMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    coachMode->setCheckable(true);
    const QString stored = settings.read(storedKeys::gameApplication, storedKeys::coachSection,
                                         storedKeys::coachEnabled, QStringLiteral("0"));
    coachMode->setChecked(stored == QLatin1String("1"));
    for (QAction* action : {hint, coachMode}) {
        action->setShortcutContext(Qt::WindowShortcut);
        table.addAction(action);
    }
    connect(hint, &QAction::triggered, this, &Coach::showHint);
    connect(coachMode, &QAction::toggled, this, &Coach::onCoachModeToggled);
    connect(&news, &TableNews::handStarting, this, &Coach::onHandStarting);
    connect(&news, &TableNews::decisionOpened, this, &Coach::onDecisionOpened);
    connect(&news, &TableNews::decisionMade, this, &Coach::onDecisionMade);
}

Coach::~Coach() = default;

void Coach::onHandStarting()
{
    note->hide();
}

void Coach::onDecisionOpened(const HandSlots& playerCards, qint16 anteBet, qint16 pairPlusBet)
{
    openCards = playerCards;
    openStakes = {anteBet, pairPlusBet};
    openValues.reset();
    hint->setEnabled(true);
    // Worked out while the player thinks, once the deal is on screen, so that neither a hint
    // nor the comment after the decision waits for it.
    QTimer::singleShot(0, this, [this] { valuesOfOpenHand(); });
}

void Coach::onDecisionMade(bool isPlayed)
{
    hint->setEnabled(false);
    note->hide();
    if (!coachMode->isChecked())
        return;
    const auto values = valuesOfOpenHand();
    if (!values)
        return;
    // A fold turns the cards face down: the note names them.
    const Deck& deck = standardDeck();
    const std::string hand = isPlayed ? handName(deck, openCards) : foldedHandText(deck, openCards);
    const std::string said = mistakeText(hand, isPlayed, *values);
    if (!said.empty())
        note->say(QString::fromStdString(said));
}

void Coach::showHint()
{
    if (!hint->isEnabled())
        return;
    if (const auto values = valuesOfOpenHand())
        note->say(QString::fromStdString(hintText(*values)));
}

void Coach::onCoachModeToggled(bool isOn)
{
    settings.write(storedKeys::gameApplication, storedKeys::coachSection, storedKeys::coachEnabled,
                   isOn ? QStringLiteral("1") : QStringLiteral("0"));
    note->sayBriefly(QString::fromStdString(coachModeText(isOn)));
}

// Worked out once a hand, when first asked. Whatever goes wrong, the coach keeps quiet and
// the hand goes on.
std::optional<odds::DecisionValues> Coach::valuesOfOpenHand()
{
    if (openValues || isDecisionTableBroken)
        return openValues;
    try {
        if (!decisions)
            decisions = std::make_unique<odds::DecisionTable>(standardDeck());
        openValues = decisions->values(openCards, openStakes);
    } catch (const std::exception&) {
        isDecisionTableBroken = true;
    }
    return openValues;
}
