// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/classify.h"
#include "play/balance.h"
#include "play/end_of_hand.h"
#include "play/hand_settlement.h"
#include "play/payouts.h"
#include "play/rule_set_text.h"
#include "support/all_hands.h"
#include "support/card_notation.h"

#include <QTest>

#include <deque>
#include <limits>

namespace {
// The category a name stands for; None for text that names no hand.
HandCategory named(const QString& name)
{
    // Unknown text yields None, so the lower-case "flush" row of pairPlusPayTable is expected to
    // pay 0.
    return categoryFromName(name.toStdString()).value_or(HandCategory::None);
}

// The result pictures a settlement shows, as a short list: "PP DNQ WIN BONUS PLAY".
QString shownPictures(const PairPlusSettlement& pairPlus, const AnteAndPlaySettlement& antePlay)
{
    // The pictures are listed in a fixed order, and a settlement that shows none gives an empty
    // string.
    QStringList shown;
    if (pairPlus.isWon)
        shown << QStringLiteral("PP");
    if (antePlay.showDidNotQualify)
        shown << QStringLiteral("DNQ");
    if (antePlay.showAnteWin)
        shown << QStringLiteral("WIN");
    if (antePlay.showAnteBonus)
        shown << QStringLiteral("BONUS");
    if (antePlay.showPlayWin)
        shown << QStringLiteral("PLAY");
    return shown.join(QLatin1Char(' '));
}

// A rule set from its name and changes: "casino", "table ties=push miniroyal=100".
RuleSet rulesFrom(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    // The first word names a base rule set. An unknown name or value makes value() throw
    // std::bad_optional_access.
    RuleSet rules = namedRules(namedRulesFromText(words.first().toStdString()).value());
    for (const QString& word : words.mid(1)) {
        // section splits at the first '=', so the value keeps everything after it, such as the
        // dashes of 35-25-5-4-1.
        const std::string key = word.section(QLatin1Char('='), 0, 0).toStdString();
        const std::string value = word.section(QLatin1Char('='), 1).toStdString();
        // Each key overrides one field of the base rules. An unknown key throws
        // std::invalid_argument carrying the key, so a mistyped data row fails instead of being
        // ignored.
        if (key == "ties")
            rules.ties = tieRuleFromText(value).value();
        else if (key == "bonus")
            rules.anteBonusPaid = anteBonusRuleFromText(value).value();
        else if (key == "fold")
            rules.pairPlusOnFold = pairPlusOnFoldFromText(value).value();
        else if (key == "ante")
            rules.anteBonus = anteBonusTableFromText(value).value();
        else if (key == "pairplus")
            rules.pairPlus = pairPlusTableFromText(value).value();
        else if (key == "miniroyal")
            rules.miniRoyal = payFromText(value).value();
        else
            throw std::invalid_argument(key);
    }
    return rules;
}

QString shownPictures(const SettledHand& hand)
{
    // Rebuilds the two settlement structs from a SettledHand so both settle tests share one
    // picture string. Only the fields the other overload reads are set.
    PairPlusSettlement pairPlus{hand.pairPlusReturned, hand.isPairPlusWon};
    AnteAndPlaySettlement antePlay;
    antePlay.showDidNotQualify = hand.isDidNotQualifyShown;
    antePlay.showAnteWin = hand.isAnteWinShown;
    antePlay.showAnteBonus = hand.isAnteBonusShown;
    antePlay.showPlayWin = hand.isPlayWinShown;
    return shownPictures(pairPlus, antePlay);
}
} // namespace

class TestPayouts : public QObject
{
    Q_OBJECT

private slots:
    // A label that the settlement leaves alone keeps the "0" written at the deal: -1 below.
    void settlesPlayedHands_data()
    {
        // Worked first row: Pair Plus 5 on a Straight returns 5 + 30 = 35. The Ante returns 10 +
        // 10 win + 10 bonus = 30, and Play returns 20. lastWin is 85, and 1000 - 10 - 10 - 5 + 85
        // = 1060.
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<int>("pairPlusLabel");
        QTest::addColumn<int>("anteLabel");
        QTest::addColumn<int>("playLabel");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<int>("lastWin");
        QTest::addColumn<int>("balanceAfter");

        // The worked settlements of the pay table.
        QTest::newRow("Straight v Pair, bonus") << 10 << 5 << 1000 << "5s 6h 7d" << "9s 9h 2c"
            << 35 << 30 << 20 << "PP BONUS PLAY" << 85 << 1060;
        // Jack High does not qualify, so Ante 5 is paid even (10) and Play 5 comes back: 985 + 15
        // = 1000.
        QTest::newRow("King High v Jack High") << 5 << 5 << 1000 << "Ks 8h 3d" << "Jc 7d 4s"
            << -1 << 10 << 5 << "DNQ" << 15 << 1000;
        // The Straight Flush pays 40 to 1 on Pair Plus 10 (400 + 10 = 410). The Ante label is only
        // 2 × 5, with no bonus against the non-qualifier.
        QTest::newRow("Straight Flush v Ten High") << 5 << 10 << 1000 << "4h 5h 6h" << "10s 7c 2d"
            << 410 << 10 << 5 << "PP DNQ" << 425 << 1405;
        // Ante and Play are lost and Pair Plus pays even: 500 - 300 + 200 = 400.
        QTest::newRow("Max Bet, pair of Fives v Nines") << 100 << 100 << 500 << "5s 5h As" << "9c 9d 2h"
            << 200 << -1 << -1 << "PP" << 200 << 400;
        // A complete tie with no Pair Plus loses both Ante and Play under the default rules: 500 -
        // 20 = 480.
        QTest::newRow("complete tie loses") << 10 << 0 << 500 << "Ks 9h 4d" << "Kc 9d 4h"
            << -1 << -1 << -1 << "" << 0 << 480;

        // Tie-breaks and bonuses.
        QTest::newRow("pair kicker decides") << 10 << 0 << 500 << "9s 9h Kd" << "9c 9d Qs"
            << 0 << 20 << 20 << "PP WIN PLAY" << 40 << 520;
        QTest::newRow("equal pair and kicker lose") << 10 << 0 << 500 << "9s 9h Qd" << "9c 9d Qs"
            << 0 << -1 << -1 << "PP" << 0 << 480;
        QTest::newRow("Trips beat Straight, bonus 4x") << 10 << 5 << 500 << "8s 8h 8d" << "3c 4d 5s"
            << 155 << 60 << 20 << "PP BONUS PLAY" << 235 << 710;
        QTest::newRow("Straight Flush beats Pair, bonus 5x") << 10 << 5 << 500 << "4h 5h 6h" << "9s 9h 2c"
            << 205 << 70 << 20 << "PP BONUS PLAY" << 295 << 770;
        // Suited Q-K-A: Pair Plus 100 × 40 + 100 = 4100, Ante 100 + 100 + 5 × 100 = 700, Play 200.
        // Balance: 500 - 300 + 5000 = 5200.
        QTest::newRow("largest returns, Max Bet") << 100 << 100 << 500 << "Qh Kh Ah" << "Kc Kd 2s"
            << 4100 << 700 << 200 << "PP BONUS PLAY" << 5000 << 5200;
        QTest::newRow("dealer's higher Straight Flush") << 10 << 5 << 500 << "4h 5h 6h" << "9s 10s Js"
            << 205 << -1 << -1 << "PP" << 205 << 680;
        // Queen High qualifies, so the dealer's Q-4-2 beats the player's Jack High and nothing is
        // returned.
        QTest::newRow("Queen High qualifies and wins") << 10 << 0 << 500 << "Jh 8d 3c" << "Qs 4h 2d"
            << -1 << -1 << -1 << "" << 0 << 480;
        QTest::newRow("A-2-3 loses to 2-3-4") << 10 << 0 << 500 << "As 2h 3d" << "2c 3s 4h"
            << 0 << -1 << -1 << "PP" << 0 << 480;
        QTest::newRow("A-2-3 ties A-2-3, a loss") << 10 << 0 << 500 << "As 2h 3d" << "Ac 2d 3s"
            << 0 << -1 << -1 << "PP" << 0 << 480;
        // With no stakes the dealer still fails to qualify and DNQ shows, with Ante and Play
        // labels written as 0.
        QTest::newRow("no stakes at all") << 0 << 0 << 500 << "Ks 8h 3d" << "Jc 7d 4s"
            << -1 << 0 << 0 << "DNQ" << 0 << 500;
    }

    void settlesPlayedHands()
    {
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(int, balance);
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(int, pairPlusLabel);
        QFETCH(int, anteLabel);
        QFETCH(int, playLabel);
        QFETCH(int, lastWin);

        const HandSlots playerCards = notation::hand(player.toStdString());
        const HandSlots dealerCards = notation::hand(dealer.toStdString());
        const auto& deck = standardDeck();
        const HandCategory playerHand = evaluateHand(deck, playerCards);
        const HandCategory dealerHand = evaluateHand(deck, dealerCards);

        // A default RuleSet is the table these rows were worked for; the rule variants are covered
        // by settlesUnderEveryRule.
        const RuleSet thisTable;
        const auto pp = settlePairPlus(thisTable, deck, playerCards, playerHand, static_cast<std::int16_t>(pairPlus));
        const auto ap = settleAnteAndPlay(thisTable, deck, playerCards, playerHand, dealerCards, dealerHand,
                                          static_cast<std::int16_t>(ante));
        // A Pair or better on a Pair Plus stake of 0 shows the tag with the label 0.
        QCOMPARE(pp.isWon ? int(pp.returned) : -1, pairPlusLabel < 0 ? -1 : pairPlusLabel);
        QCOMPARE(ap.labelsWritten ? int(ap.anteLabel) : -1, anteLabel);
        QCOMPARE(ap.labelsWritten ? int(ap.playLabel) : -1, playLabel);
        // When the labels are not written, the Ante and Play return must be 0, as in the Max Bet
        // row.
        QCOMPARE(int(ap.returned), ap.labelsWritten ? anteLabel + playLabel : 0);
        QTEST(shownPictures(pp, ap), "pictures");
        QCOMPARE(pp.returned + ap.returned, lastWin);

        // The stakes leave the balance before settlement: the Ante, an equal Play bet (every row
        // here is played) and the Pair Plus.
        const std::int32_t afterPlay = balance - 2 * ante - pairPlus;
        QTEST(int(addToBalance(afterPlay, lastWin)), "balanceAfter");
    }

    // Each rule dimension, with the hands that tell its two settings apart. Stakes: Ante 10
    // (Play 10 when played), Pair Plus 5, or 100 and 100 for "max". A label the settlement
    // leaves alone: -1.
    void settlesUnderEveryRule_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<bool>("isMax");
        QTest::addColumn<int>("pairPlusLabel");
        QTest::addColumn<int>("anteLabel");
        QTest::addColumn<int>("playLabel");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<int>("lastWin");

        // Ties.
        QTest::newRow("tie, ties lose") << "table" << "Ks 9h 4d" << "Kc 9d 4h" << true << false
            << -1 << -1 << -1 << "" << 0;
        // Pushing a tie returns Ante 10 and Play 10 unchanged, so lastWin is 20.
        QTest::newRow("tie, ties push") << "table ties=push" << "Ks 9h 4d" << "Kc 9d 4h" << true << false
            << -1 << 10 << 10 << "" << 20;
        // Under casino a complete pair tie pushes both bets, and the Pair Plus still pays even on
        // 5: 10 + 10 + 10 = 30.
        QTest::newRow("pair tie pushes, Pair Plus paid") << "casino" << "9s 9h Qd" << "9c 9d Qs" << true << false
            << 10 << 10 << 10 << "PP" << 30;
        // A lower kicker (Jack against Queen) is a loss, not a push.
        QTest::newRow("push only on a complete tie") << "casino" << "9s 9h Jd" << "9c 9d Qs" << true << false
            << 10 << -1 << -1 << "PP" << 10;
        // With ties pushed, A-2-3 against A-2-3 returns 20, while its Straight Pair Plus pays 5 +
        // 30 = 35.
        QTest::newRow("A-2-3 ties A-2-3, pushed") << "table ties=push" << "As 2h 3d" << "Ac 2d 3s" << true << false
            << 35 << 10 << 10 << "PP" << 55;

        // When the ante bonus is paid.
        QTest::newRow("losing Straight, bonus on beating") << "table" << "5s 6h 7d" << "9s 10s Js" << true << false
            << 35 << -1 << -1 << "PP" << 35;
        // A losing Straight under casino still earns the Ante bonus. The label 10 is the bonus
        // alone, Play is 0, and BONUS shows without WIN.
        QTest::newRow("losing Straight, bonus whenever played") << "casino" << "5s 6h 7d" << "9s 10s Js" << true
            << false << 35 << 10 << 0 << "PP BONUS" << 45;
        QTest::newRow("Straight v non-qualifier, bonus whenever played") << "casino" << "5s 6h 7d" << "Jc 8d 4s"
            << true << false << 35 << 30 << 10 << "PP DNQ" << 75;
        // Against a non-qualifier, table pays the Ante even (20) while casino adds the bonus (30).
        // Neither shows BONUS, only DNQ.
        QTest::newRow("Straight v non-qualifier, bonus on beating") << "table" << "5s 6h 7d" << "Jc 8d 4s" << true
            << false << 35 << 20 << 10 << "PP DNQ" << 65;
        // Tied Straights under casino push the Ante and add the bonus (10 + 10 = 20), and Play
        // comes back as 10.
        QTest::newRow("tied Straights, push and bonus") << "casino" << "5s 6h 7d" << "5c 6d 7s" << true << false
            << 35 << 20 << 10 << "PP BONUS" << 65;
        QTest::newRow("winning Straight, either rule") << "casino" << "5s 6h 7d" << "9s 9h 2c" << true << false
            << 35 << 30 << 20 << "PP BONUS PLAY" << 85;

        // The Pair Plus on a fold.
        QTest::newRow("folded Pair, Pair Plus lost") << "table" << "9s 9h 2d" << "Kc 8d 4s" << false << false
            << -1 << -1 << -1 << "" << 0;
        // On a fold only casino still pays the Pair Plus (5 + 5 = 10). A King High has no Pair
        // Plus win under either rule.
        QTest::newRow("folded Pair, Pair Plus paid") << "casino" << "9s 9h 2d" << "Kc 8d 4s" << false << false
            << 10 << -1 << -1 << "PP" << 10;
        QTest::newRow("folded King High, Pair Plus paid: lost") << "casino" << "Ks 9h 2d" << "Qc 8d 4s" << false
            << false << -1 << -1 << -1 << "" << 0;

        // The mini-royal.
        QTest::newRow("mini-royal, none") << "table" << "Qh Kh Ah" << "Kc Kd 2s" << true << false
            << 205 << 70 << 20 << "PP BONUS PLAY" << 295;
        // The default Straight Flush return on 5 is 5 × 40 + 5 = 205. miniroyal=100 lifts only
        // suited Q-K-A to 5 × 100 + 5 = 505, while suited J-Q-K stays at 205.
        QTest::newRow("mini-royal 100") << "table miniroyal=100" << "Qh Kh Ah" << "Kc Kd 2s" << true << false
            << 505 << 70 << 20 << "PP BONUS PLAY" << 595;
        QTest::newRow("other Straight Flush, mini-royal 100") << "table miniroyal=100" << "Jh Qh Kh" << "Kc Kd 2s"
            << true << false << 205 << 70 << 20 << "PP BONUS PLAY" << 295;
        // A folded mini-royal under casino at 50 pays 5 × 50 + 5 = 255.
        QTest::newRow("mini-royal folded, paid") << "casino miniroyal=50" << "Qh Kh Ah" << "Kc Kd 2s" << false
            << false << 255 << -1 << -1 << "PP" << 255;

        // Other pay tables.
        QTest::newRow("Flush at 35-25-5-4-1") << "table ante=4-3-1 pairplus=35-25-5-4-1" << "2h 7h Jh"
            << "9s 9d 2c" << true << false << 25 << 20 << 20 << "PP WIN PLAY" << 65;
        // In these rows the fourth Pair Plus entry pays the Flush (4 × 5 + 5 = 25) and the second
        // the Trips (25 × 5 + 5 = 130). Ante 4-3-1 gives Trips a 3× bonus: 10 + 10 + 30 = 50.
        QTest::newRow("Trips at 4-3-1 and 35-25-5-4-1") << "table ante=4-3-1 pairplus=35-25-5-4-1" << "8s 8h 8d"
            << "3c 4d 5s" << true << false << 130 << 50 << 20 << "PP BONUS PLAY" << 200;
        // A Pair paying 0 still counts as won: the label is the stake of 5 and PP shows.
        QTest::newRow("Pair paying 0 gives the stake back") << "table pairplus=40-30-6-3-0" << "9s 9h Kd"
            << "9c 9d Qs" << true << false << 5 << 20 << 20 << "PP WIN PLAY" << 45;
        // With a Straight bonus of 0 the Ante shows WIN rather than BONUS: 10 + 10 = 20.
        QTest::newRow("Straight bonus 0: a plain win") << "table ante=5-4-0" << "5s 6h 7d" << "9s 9h 2c" << true
            << false << 35 << 20 << 20 << "PP WIN PLAY" << 75;
        // Max Bet with 1000 entries: Pair Plus 100 × 1000 + 100 = 100100, Ante 100 + 100 + 100000
        // = 100200, Play 200, so lastWin is 200500.
        QTest::newRow("largest pays, Max Bet") << "casino ante=1000-0-0 pairplus=1000-0-0-0-0 miniroyal=1000"
            << "Qh Kh Ah" << "Kc Kd 2s" << true << true << 100100 << 100200 << 200 << "PP BONUS PLAY" << 200500;
    }

    void settlesUnderEveryRule()
    {
        QFETCH(QString, rules);
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(bool, isPlayed);
        QFETCH(bool, isMax);
        QFETCH(int, pairPlusLabel);
        QFETCH(int, anteLabel);
        QFETCH(int, playLabel);

        const RuleSet set = rulesFrom(rules);
        const HandSlots playerCards = notation::hand(player.toStdString());
        const HandSlots dealerCards = notation::hand(dealer.toStdString());
        // isMax switches both stakes to 100; otherwise the Ante is 10 and the Pair Plus 5.
        const auto ante = static_cast<std::int16_t>(isMax ? 100 : 10);
        const auto pairPlus = static_cast<std::int16_t>(isMax ? 100 : 5);
        // isPlayed chooses between settling a called hand and a folded one.
        const SettledHand hand = isPlayed
            ? playedHand(set, standardDeck(), playerCards, dealerCards, ante, pairPlus)
            : foldedHand(set, standardDeck(), playerCards, dealerCards, ante, pairPlus);
        QCOMPARE(hand.isPairPlusWon ? int(hand.pairPlusReturned) : -1, pairPlusLabel);
        QCOMPARE(hand.areAntePlayLabelsWritten ? int(hand.anteReturned) : -1, anteLabel);
        QCOMPARE(hand.areAntePlayLabelsWritten ? int(hand.playReturned) : -1, playLabel);
        QTEST(shownPictures(hand), "pictures");
        QTEST(int(hand.lastWin), "lastWin");
        // lastWin must equal the sum of the three returns, and the hand must carry the rule set it
        // was settled under.
        QCOMPARE(hand.lastWin, hand.pairPlusReturned + hand.anteReturned + hand.playReturned);
        QCOMPARE(hand.rules, set);
    }

    void pairPlusPayTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("winnings");
        QTest::newRow("Straight Flush") << "Straight Flush" << 400;
        QTest::newRow("Three of a Kind") << "Three of a Kind" << 300;
        QTest::newRow("Straight") << "Straight" << 60;
        QTest::newRow("Flush") << "Flush" << 30;
        QTest::newRow("Pair") << "Pair" << 10;
        QTest::newRow("Ace High") << "Ace High" << 0;
        QTest::newRow("wrong case") << "flush" << 0;
    }

    void pairPlusPayTable()
    {
        QFETCH(QString, name);
        const std::int16_t stake = 10;
        // Winnings exclude the stake: a Pair on 10 pays 10 and Ace High pays 0.
        QTEST(int(pairPlusPayout(RuleSet{}, named(name), false, stake)), "winnings");
    }

    void dealerBannerFollowsQualification()
    {
        QCOMPARE(dealerBannerName(HandCategory::JackHigh), "Did Not Qualify");
        QCOMPARE(dealerBannerName(HandCategory::QueenHigh), "Queen High");
        QCOMPARE(dealerBannerName(HandCategory::Pair), "Pair");
        QVERIFY(!dealerQualifies(HandCategory::None));
        QCOMPARE(dealerBannerName(HandCategory::None), "Did Not Qualify");
        // Over every hand the banner and the settlement agree on who qualifies.
        for (const HandSlots& h : allThreeCardHands()) {
            const HandCategory category = evaluateHand(standardDeck(), h);
            // The banner and dealerQualifies must both follow the same handScore cutoff over every
            // hand, so changing one without the other fails here.
            QCOMPARE(dealerBannerName(category) != "Did Not Qualify", handScore(category) >= 110);
            QCOMPARE(dealerQualifies(category), handScore(category) >= 110);
        }
    }

    void winRatioRoundsHalvesToEven_data()
    {
        QTest::addColumn<int>("lastWin");
        QTest::addColumn<int>("totalStake");
        QTest::addColumn<int>("ratio");
        // The ratio is lastWin × 10 / totalStake with halves rounded to even. 25 × 10 / 20 = 12.5
        // gives 12, 31 gives 15.5 and rounds to 16, 33 gives 16.5 and rounds to 16, and 5000 × 10
        // / 300 = 166.7 gives 167.
        QTest::newRow("stake back") << 15 << 15 << 10;
        QTest::newRow("12.5 to 12") << 25 << 20 << 12;
        QTest::newRow("15.5 to 16") << 31 << 20 << 16;
        QTest::newRow("16.5 to 16") << 33 << 20 << 16;
        QTest::newRow("nothing back") << 0 << 300 << 0;
        QTest::newRow("largest") << 5000 << 300 << 167;
    }

    void winRatioRoundsHalvesToEven()
    {
        QFETCH(int, lastWin);
        QFETCH(int, totalStake);
        QTEST(int(winRatio(static_cast<std::int16_t>(lastWin), static_cast<std::int16_t>(totalStake))), "ratio");
    }

    void endOfHandSound_data()
    {
        QTest::addColumn<int>("lastWin");
        QTest::addColumn<int>("totalStake");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("sound");

        // The rows fix both the sound and how many draws each path takes, since the script must be
        // used up. Ratios above 100 and from 51 to 100 take no draw.
        QTest::newRow("ratio 105: super") << 105 << 10 << 0 << QList<int>{} << "super";
        QTest::newRow("ratio 100: big win") << 100 << 10 << 0 << QList<int>{} << "big win";
        QTest::newRow("ratio 51: big win") << 51 << 10 << 0 << QList<int>{} << "big win";
        // From 16 to 50 a draw below the level gives "small win". Ratio 15 and ratio 1 take two
        // draws and stay silent even at 0.
        QTest::newRow("ratio 50, lucky draw") << 50 << 10 << 5 << QList<int>{0} << "small win";
        QTest::newRow("ratio 16, draw below level") << 16 << 10 << 1 << QList<int>{0} << "small win";
        QTest::newRow("ratio 16, draw at level") << 16 << 10 << 1 << QList<int>{1, 0} << "";
        QTest::newRow("ratio 15 never small win") << 15 << 10 << 5 << QList<int>{0, 0} << "";
        // At ratio 0 a first draw of 4 and a second of 0 with level 1 give "nothing"; with level 0
        // the same kind of draws stay silent.
        QTest::newRow("ratio 0, second draw low") << 0 << 10 << 1 << QList<int>{4, 0} << "nothing";
        QTest::newRow("ratio 0, level 0") << 0 << 10 << 0 << QList<int>{0, 0} << "";
        QTest::newRow("ratio 1: silent") << 1 << 10 << 5 << QList<int>{0, 0} << "";
        // With no stake no draw is taken at all.
        QTest::newRow("no stake: silent") << 0 << 0 << 5 << QList<int>{} << "";
    }

    void endOfHandSound()
    {
        QFETCH(int, lastWin);
        QFETCH(int, totalStake);
        QFETCH(int, level);
        QFETCH(QList<int>, draws);
        std::deque<int> script(draws.begin(), draws.end());
        const DrawFunction draw = [&script](std::int16_t n) -> std::int16_t {
            // Every draw must use the bound 5 and stay within the script; the final check requires
            // the whole script to be consumed.
            if (n != 5 || script.empty())
                throw std::logic_error("unexpected draw");
            const int next = script.front();
            script.pop_front();
            return static_cast<std::int16_t>(next);
        };
        const auto sound = ::endOfHandSound(static_cast<std::int16_t>(lastWin), static_cast<std::int16_t>(totalStake),
                                            static_cast<std::int16_t>(level), draw);
        QTEST(QString::fromStdString(sound), "sound");
        QVERIFY(script.empty());
    }

    void balanceStopsAtTheLimitsInsteadOfWrapping()
    {
        constexpr auto max = std::numeric_limits<std::int32_t>::max();
        constexpr auto min = std::numeric_limits<std::int32_t>::min();
        // addToBalance clamps to the std::int32_t limits instead of wrapping, so max - 10 + 5000
        // stops at max.
        QCOMPARE(addToBalance(-5, 10), 5);
        QCOMPARE(addToBalance(max - 10, 5000), max);
        QCOMPARE(addToBalance(min + 1, -300), min);
        // The credit limit is -20000 inclusive; -20001 is outside it.
        QVERIFY(isWithinCreditLimit(-20000));
        QVERIFY(!isWithinCreditLimit(-20001));
    }
};

QTEST_APPLESS_MAIN(TestPayouts)
#include "test_payouts.moc"
