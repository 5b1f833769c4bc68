// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/hand_table.h"
#include "support/all_hands.h"
#include "support/card_notation.h"

#include "eval/classify.h"
#include "play/payouts.h"

#include <QTest>

#include <map>
#include <tuple>

namespace {
// Every hand in this file is a set of slots in the deck returned here.
const Deck& deck()
{
    return standardDeck();
}

// Turns notation such as "Qs Kh Ad" into slots of that deck.
HandSlots hand(const QString& cards)
{
    return notation::hand(cards.toStdString());
}

// The game's own verdict, which every check in this file holds the showdown key against. A full
// tie counts as no win, as the rows below show.
bool gameSaysPlayerWins(const HandSlots& player, const HandSlots& dealer)
{
    return playerBeatsDealer(deck(), player, evaluateHand(deck(), player), dealer, evaluateHand(deck(), dealer));
}

// One hand of every kind that the showdown can tell apart: the game looks at the category
// and the three values, never at the suits or the order of the slots.
std::vector<HandSlots> oneHandOfEveryKind()
{
    // The map key is the category plus the three values sorted, so hands that differ only in suits
    // or slot order share one key. try_emplace keeps the first hand met for each key, and the
    // map's order makes the returned list the same on every run.
    std::map<std::tuple<HandCategory, int, int, int>, HandSlots> kinds;
    for (const HandSlots& h : allThreeCardHands()) {
        const int a = deck()[std::size_t(h[0])].getValue();
        const int b = deck()[std::size_t(h[1])].getValue();
        const int c = deck()[std::size_t(h[2])].getValue();
        std::array<int, 3> v{a, b, c};
        std::sort(v.begin(), v.end());
        kinds.try_emplace({evaluateHand(deck(), h), v[0], v[1], v[2]}, h);
    }
    std::vector<HandSlots> hands;
    for (const auto& [kind, h] : kinds)
        hands.push_back(h);
    return hands;
}
} // namespace

class TestShowdownKey : public QObject
{
    Q_OBJECT

private slots:
    void tableQuirks_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<bool>("playerWins");

        // Ties go to the dealer, and Ace-Two-Three is the lowest straight while Queen-King-Ace is
        // the highest.
        QTest::newRow("pair below pair, the Ace does not help") << "5s 5h Ad" << "9s 9h 2d" << false;
        QTest::newRow("equal pairs, the kicker decides") << "9s 9h Kd" << "9d 9c Qs" << true;
        QTest::newRow("equal pairs and kickers: a loss") << "9s 9h Qd" << "9d 9c Qs" << false;
        QTest::newRow("complete tie, high cards: a loss") << "Ks 9h 4d" << "Kh 9d 4c" << false;
        QTest::newRow("Ace-Two-Three below Two-Three-Four") << "As 2h 3d" << "2s 3h 4c" << false;
        QTest::newRow("Queen-King-Ace above Ace-Two-Three") << "Qs Kh Ad" << "Ac 2d 3h" << true;
        QTest::newRow("two Ace-Two-Three: a loss") << "As 2h 3d" << "Ac 2d 3h" << false;
        QTest::newRow("three of a kind above a straight") << "5s 5h 5d" << "Qs Kh Ad" << true;
        QTest::newRow("straight above a flush") << "2s 3h 4d" << "2h 7h Kh" << true;
        QTest::newRow("Ace-Five-Nine above King-Queen-Nine") << "As 5h 9d" << "Kc Qd 9h" << true;
        QTest::newRow("Queen High beats Jack High") << "Qs 3h 2d" << "Jc 9d 8h" << true;
        QTest::newRow("King-Nine-Four above King-Nine-Three") << "Ks 9h 4d" << "Kh 9d 3c" << true;
    }

    void tableQuirks()
    {
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(bool, playerWins);
        const HandSlots p = hand(player);
        const HandSlots d = hand(dealer);
        // A player win must come with a strictly greater key, so two equal keys mean a loss,
        // matching the game's ties.
        QCOMPARE(gameSaysPlayerWins(p, d), playerWins);
        QCOMPARE(odds::showdownKey(deck(), p) > odds::showdownKey(deck(), d), playerWins);
    }

    // Every pair of kinds, both ways round: 741 kinds, about 550,000 showdowns.
    void keyOrderIsTheGamesOrderForEveryKind()
    {
        const std::vector<HandSlots> kinds = oneHandOfEveryKind();
        // The 13 three-of-a-kind value sets, 13×12 = 156 pairs with a kicker, and 286 sets of
        // three distinct values, each once suited and once not, give 741 kinds.
        QCOMPARE(kinds.size(), std::size_t(13 + 156 + 286 * 2));
        std::vector<HandCategory> categories;
        std::vector<std::int32_t> keys;
        for (const HandSlots& h : kinds) {
            categories.push_back(evaluateHand(deck(), h));
            keys.push_back(odds::showdownKey(deck(), h));
        }
        int disagreements = 0;
        // Covers all 741×741 = 549,081 ordered pairs, including each kind against itself, where
        // neither the game nor the key may give a win.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            for (std::size_t j = 0; j < kinds.size(); ++j)
                disagreements += playerBeatsDealer(deck(), kinds[i], categories[i], kinds[j], categories[j])
                    != (keys[i] > keys[j]);
        QCOMPARE(disagreements, 0);
    }

    // What the enumeration stores for each hand is what the game's own code says.
    void ratedHandsFollowTheGame()
    {
        // rateAllHands must list the hands in the same order as allThreeCardHands, since entries
        // are matched by index.
        const std::vector<odds::RatedHand> rated = odds::rateAllHands(deck());
        const std::vector<HandSlots> all = allThreeCardHands();
        QCOMPARE(rated.size(), all.size());
        for (std::size_t i = 0; i < rated.size(); ++i) {
            const HandCategory category = evaluateHand(deck(), all[i]);
            QCOMPARE(rated[i].cards, all[i]);
            QCOMPARE(rated[i].category, category);
            QCOMPARE(rated[i].qualifies, dealerQualifies(category));
            QCOMPARE(rated[i].isMiniRoyal, isMiniRoyal(standardDeck(), rated[i].cards));
            // cardMask sets one bit per slot of the hand, so each slot must stay below 64 for the
            // shift.
            QCOMPARE(rated[i].cardMask, (1ULL << all[i][0]) | (1ULL << all[i][1]) | (1ULL << all[i][2]));
        }
    }

    // Every ordering of the three slots must give the same key as the hand itself.
    void keyIgnoresTheOrderOfTheSlots()
    {
        for (const HandSlots& h : allThreeCardHands()) {
            const std::int32_t key = odds::showdownKey(deck(), h);
            for (const HandSlots& order : allOrders(h))
                QCOMPARE(odds::showdownKey(deck(), order), key);
        }
    }
};

// No application object is created, because the test needs no event loop.
QTEST_APPLESS_MAIN(TestShowdownKey)
#include "test_showdown_key.moc"
