// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "expected_hand.h"
#include "recorded_draws.h"
#include "soak.h"

#include "game/main_window.h"
#include "game/table_harness.h"
#include "record/hand_record.h"

#include <QImage>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <random>

// One game table played by the soak, and the soak's own account of what the table must show.
// Every action clicks the real controls, then the whole table is compared with that account.
class SoakTable
{
public:
    explicit SoakTable(std::uint64_t seed);

    // One hand from the between-hands state back to it; false once a check has failed.
    bool playHand();
    // The whole record checked at the end: SQLite's integrity check, the balance replayed
    // from the first row to the last, ending at the table's balance.
    void checkWholeRecord();

    SoakFigures figures;

private:
    enum class Entry { NewBalance, Cancel, NotANumber, Negative };
    // Which hand's faces the card boxes show; the others show the back.
    enum class CardsUp { None, Player, Both, Dealer };

    // The account: what the fields and labels of the table hold by the rules.
    struct Account
    {
        std::int64_t credits = 0;
        std::int16_t anteBet = 5;
        std::int16_t pairPlusBet = 5;
        std::int16_t dealDelay = 0;
        std::int16_t soundLevel = 0;
        QMap<QString, QString> labels;
        QSet<QString> shown; // banners and result pictures on show
        bool isHandDealt = false;
        CardsUp cardsUp = CardsUp::None;
        HandSlots playerCards{};
        HandSlots dealerCards{};
        QStringList sounds; // requested since the last check
    };

    void openTable();
    void openRecord();
    void checkRecord(const char* after);
    void expectRecordedHand(bool isPlayed);
    void expectRecordedReset();
    bool isResetRowDue = false;
    void betweenHands();
    void duringHand();
    bool startHand();
    void deal(bool isMaxBet);
    void play();
    void fold();

    void clickStep(int button);
    void clickSpeed();
    void speedRoundTrip();
    void resetBalance(Entry entry);
    void creditStop(bool isMaxBet);
    Entry chooseEntry();
    void answerDialog(QWidget* dialog, Entry entry);
    void refuseEntry(QWidget* dialog, Entry entry);
    void enterNewBalance(QWidget* dialog);

    void takeFromBalance(std::int64_t amount);
    void showCredits();
    void showStakes();
    void settleShowdown(const ExpectedShowdown& showdown);

    void checkTable(const char* after);
    void checkLabels(const char* after);
    void checkButtons(const char* after);
    void checkFields(const char* after);
    void checkShown(const char* after);
    void checkSounds(const char* after);
    void checkCards(const char* after);
    void checkRow(const char* row, const HandSlots& cards, bool isFaceUp, const char* after);
    void checkBox(const QString& box, DeckPosition card, const char* after);
    void expect(bool isTrue, const QString& what);

    bool chance(double probability);
    int uniform(int low, int high);
    void click(const char* name);
    bool isOpen(const char* name) const;
    QString text(const char* name) const;

    std::uint64_t seed;
    std::mt19937_64 choices;
    RecordedDraws draws;
    MemorySettingsStore store;
    std::shared_ptr<SoundLog> soundLog = std::make_shared<SoundLog>();
    std::unique_ptr<MainWindow> window;
    // The table's hand record, in a throw-away folder unless TCP_SOAK_RECORD names a file.
    QTemporaryDir recordFolder;
    std::unique_ptr<HandRecord> record;
    std::vector<RecordRow> newRows; // stored since the last check
    std::optional<RecordRow> lastRow;
    Account account;
    // A debt run folds Max Bet hands until the balance is below the credit limit.
    bool isInDebtRun = false;
    std::array<QImage, deckSize> faces;
    QImage back;
    // What each card box showed when it was last compared in full, by the picture's cache key:
    // while the box shows the same picture, later checks compare the key only. One entry a
    // box, so a long soak keeps no more than a short one (the table makes a new picture each
    // time it turns a card up).
    QHash<QString, std::pair<qint64, DeckPosition>> lastCompared;
};
