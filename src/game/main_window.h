// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "cards/random.h"
#include "game/card_manager.h"
#include "game/table_controls.h"
#include "play/table_look.h"
#include "play/table_state.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class SettingsStore;
class SoundManager;
class TableNews;

using SoundManagerFactory = std::function<std::unique_ptr<SoundManager>()>;
// Asked when Deal or Max Bet is pressed between hands: false keeps the table as it is.
using HandCheck = std::function<bool()>;

// The table's fields as they stand, for checks from outside (the soak compares every label
// with them); a copy, so nothing can change the table through it.
struct TableSnapshot
{
    std::int32_t credits;
    std::int16_t anteBet;
    std::int16_t pairPlusBet;
    std::int16_t dealDelay;
    std::int16_t soundLevel;
    HandSlots playerCards;
    HandSlots dealerCards;
};

// The game table: the window the player sees. The game's state is a TableState; each click
// hands it a command and the window draws the state again (render), so an enabled button
// is a picture of the state and never the state itself. Building the window runs the
// start-up; the window also owns the pictures, the sound manager and the dealing pause's
// paint.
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
    // What the table tells the features beside it; see TableNews.
    TableNews& news() const { return *tableNews; }
    // The rules for the hands to come: from the next deal on, never the hand on the table.
    // The felt shows the rules in force.
    void chooseRules(const RuleSet& rules);
    const RuleSet& chosenRules() const { return state.chosenRules(); }
    // Asked when Play or Fold is pressed (the coach that asks before a mistake): a decision it
    // holds waits with its question, and the next Play or Fold answers. See TableState.
    void checkDecisionsWith(DecisionCheck check) { state.checkDecisionsWith(std::move(check)); }
    // Asked before a hand is dealt (the session's loss limit may ask the player); a check that
    // fails lets the hand be dealt.
    void checkHandsWith(HandCheck check) { handCheck = std::move(check); }
    // Cash Out, as its button does it: only between hands, the balance stored first.
    void cashOut();
    TableSnapshot snapshot() const
    {
        return {state.credits(), state.anteBet(), state.pairPlusBet(), state.dealDelay(),
                soundLevel, state.playerCards(), state.dealerCards()};
    }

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
    void fallBack();
    QString readStored(const QString& key, const QString& fallback) const;
    void runStartUpSteps();
    void makeSoundDeckAndPictures();
    void readStoredValues();
    void setTableForTheFirstHand();
    void fillSoundList();
    void readSoundLevel();
    void offerOnlyWhatStartUpMade();
    void validateSoundList();
    void requestSound(const QString& category);

    bool mayStartHand();
    void refuseBelowCreditLimit();
    void resetBalance();
    void takeHandedOverBalance();
    void takeNewBalance(std::int32_t balance);
    void startHand(const DealResult& dealt, const TableButtons& buttonsBefore);
    void showBanner(QLabel& banner, HandCategory hand, bool isQualified);
    void requestEndOfHandSound(const SettledHand& hand);

    void render();
    void showRulesInForce();
    void renderButtons(const TableButtons& buttons);
    void renderSpeed(std::int16_t dealDelay);
    void renderStakes(const TableLook& look);
    void renderHandStakes(const HandLook& hand);
    void renderWins(const HandLook& hand);
    void renderTags(const HandLook& hand);
    void renderBanners(const HandLook& hand);

    QString spokenCards(const HandSlots& cards) const;
    void announceDeal();
    void announceShowdown(const SettledHand& hand);
    void announceFold(const SettledHand& hand);
    void announceEndOfHand(const QString& news);

    void showCardBacks();
    void showPlayerCards();
    void showDealerCards();
    void showFaces(const std::array<QLabel*, 3>& boxes, const HandSlots& cards);
    void pickPicturesForScale(qreal devicePixelRatio);

    SettingsStore& settings;
    RuleSet feltRules; // the rules the felt shows
    class RulesPayTable* rulesPayTable = nullptr; // made when the felt first shows other rules
    SoundManagerFactory makeSoundManager;
    DrawFunction draw;
    HandCheck handCheck;
    TableControls ui;

    TableState state;
    QPixmap cardBack;
    QString cardBackFile;
    std::unique_ptr<cCardManager> cardManager;
    std::unique_ptr<SoundManager> soundManager;
    std::int16_t soundLevel = 0;
    std::uint32_t bannersShownFor = 0; // the deal whose banners are on the table
    bool isDeckBuilt = false;
    bool isTableReady = false; // the deck, the card back and all 52 faces are loaded
    bool isFocusHeld = false;  // while a handler runs, a closed control keeps the focus
    std::uint64_t handlersStarted = 0; // click handlers begun, to tell a late click
    std::uint64_t revealsShown = 0;    // hands turned face up card by card
    TableNews* tableNews; // a child of the window, told by the state
};
