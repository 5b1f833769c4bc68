// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "cards/random.h"
#include "play/payouts.h"
#include "game/card_manager.h"
#include "game/table_controls.h"
#include "record/record_row.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class SettingsStore;
class SoundManager;

using SoundManagerFactory = std::function<std::unique_ptr<SoundManager>()>;

// The table's fields as they stand, for checks from outside (the soak compares every label
// with them); a copy, so nothing can change the table through it.
struct TableSnapshot
{
    std::int32_t credits;
    std::int16_t anteBet;
    std::int16_t pairPlusBet;
    std::int16_t playBet;
    std::int16_t lastWin;
    std::int16_t dealDelay;
    std::int16_t soundLevel;
    HandSlots playerCards;
    HandSlots dealerCards;
};

// The expected net return of Play and of Fold, in credits, for a hand at its stakes.
struct DecisionWorth
{
    double play = 0.0;
    double fold = 0.0;
};
// Works out DecisionWorth for the player's cards and the Ante and Pair Plus stakes; empty when
// it cannot tell. A feature beside the table (the coach) lends one to fill the hand record.
using DecisionValuer = std::function<std::optional<DecisionWorth>(const HandSlots& playerCards,
                                                                  std::int16_t anteBet, std::int16_t pairPlusBet)>;

// The game table: the window the player sees and the owner of every piece of game state.
// Building it runs the start-up; a hand is then driven by button clicks alone, and the
// state of a hand is the pattern of enabled buttons that each handler leaves.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // draw is the table's one source of chance (the deal, the fold and the end-of-hand
    // sound); tests pass a script of exact draws.
    MainWindow(SettingsStore& settings, SoundManagerFactory makeSoundManager,
               DrawFunction draw = randomInt, QWidget* parent = nullptr);
    ~MainWindow() override;

    std::int16_t currentSoundLevel() const { return soundLevel; }
    void setDecisionValuer(DecisionValuer valuer) { valueDecision = std::move(valuer); }
    TableSnapshot snapshot() const
    {
        return {credits, anteBet, pairPlusBet, playBet, lastWin, dealDelay, soundLevel,
                playerCards, dealerCards};
    }

signals:
    // Every settled hand (played or folded) and every other event that moved or fixed the
    // balance: start-up, Reset Balance, Cash Out. Rows chain: each row's balanceBefore is the
    // previous row's balanceAfter. The start-up row comes once the event loop runs (or before
    // any other row), so whoever connects right after building the table receives it.
    void tableEvent(const RecordRow& row);
    // For features beside the table, such as the coach; none of them can change the hand.
    // A new hand is about to be dealt.
    void handStarting();
    // Play and Fold are open for these cards (deck positions) and stakes.
    void decisionOpened(const HandSlots& playerCards, qint16 anteBet, qint16 pairPlusBet);
    // The player chose, before the hand goes on.
    void decisionMade(bool isPlayed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onDealClicked();
    void onMaxBetClicked();
    void onPlayClicked();
    void onFoldClicked();
    void onSpeedClicked();
    void onAnteUpClicked();
    void onAnteDownClicked();
    void onPairPlusUpClicked();
    void onPairPlusDownClicked();
    void onResetClicked();
    void onCashOutClicked();
    void onAboutClicked();
    void onTest3Clicked();
    void onEnterPressed();

private:
    void connectControls();
    void runClickHandler(void (MainWindow::*handler)());
    void startUp();
    void runStartUpSteps();
    void makeSoundDeckAndPictures();
    void readStoredValues();
    void setTableForTheFirstHand();
    void fillSoundList();
    void readSoundLevel();
    void offerOnlyWhatStartUpMade();
    void validateSoundList();
    void requestSound(const QString& category);

    bool creditLimitAllowsHand();
    void resetBalance();
    void takeHandedOverBalance();
    void takeNewBalance(std::int32_t balance);
    void takeStakes(std::int32_t stakes);
    void startHand();
    void prepareTable();
    void settleHand();
    void showBanner(QLabel& banner, const std::string& name);
    std::int16_t payPairPlus(const std::string& playerName);
    AnteAndPlaySettlement payAnteAndPlay(const std::string& playerName, const std::string& dealerName);
    void requestEndOfHandSound();
    void endHand();
    void updateBetButtons();

    QString spokenCards(const HandSlots& cards) const;
    void announceDeal();
    void announceShowdown(const std::string& playerName, const std::string& dealerName,
                          std::int32_t stakes);
    void announceFold(std::int32_t stakes);
    void announceEndOfHand(const QString& news);

    void reportStartUp(RecordEvent event);
    void sendStartUpRow();
    void reportBalanceEvent(RecordEvent event);
    void reportPlayedHand(const std::string& playerName, const std::string& dealerName,
                          std::int16_t pairPlusReturned, const AnteAndPlaySettlement& antePlay);
    void reportFoldedHand();
    RecordRow handRow(const std::string& playerName, const std::string& dealerName) const;
    void sendRow(RecordRow row);

    void showCardBacks();
    void showPlayerCards();
    void showDealerCards();
    void showFaces(const std::array<QLabel*, 3>& boxes, const HandSlots& cards);

    SettingsStore& settings;
    SoundManagerFactory makeSoundManager;
    DrawFunction draw;
    TableControls ui;

    QPixmap cardBack;
    std::int32_t credits = 0;
    Deck deck{};
    std::unique_ptr<cCardManager> cardManager;
    std::unique_ptr<SoundManager> soundManager;
    std::int16_t soundLevel = 0;
    std::int16_t pairPlusBet = 0;
    std::int16_t anteBet = 0;
    std::int16_t playBet = 0;
    std::int16_t lastWin = 0;
    HandSlots playerCards = makeHand(noCard, noCard, noCard);
    HandSlots dealerCards = makeHand(noCard, noCard, noCard);
    DrawnSlots drawnCards{noCard, noCard, noCard, noCard, noCard, noCard, noCard};
    std::int16_t dealDelay = 0;
    bool isDeckBuilt = false;
    bool isTableReady = false; // the deck, the card back and all 52 faces are loaded
    bool isFocusHeld = false;  // while a handler runs, a closed control keeps the focus
    DecisionValuer valueDecision; // fills a hand row's playValue and foldValue when set
    std::int32_t recordedBalance = 0; // the balance after the last row sent by tableEvent
    std::optional<RecordRow> unsentStartUpRow;
};
