// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "folder_copy.h"
#include "game/table_harness.h"

#include "eval/classify.h"
#include "eval/hand_category.h"
#include "play/payouts.h"
#include "support/modal.h"

#include <QLineEdit>

#include <QTest>

namespace {
// The buttons that start or shape a hand: each must be closed when start-up stops at the pictures,
// and pressing each must change nothing.
const char* const handButtons[] = {"cmdDeal", "cmdMaxBet", "cmdPlay", "cmdFold", "cmdAnteUp",
                                   "cmdAnteDown", "cmdPairPlusUp", "cmdPairPlusDown"};
// The buttons the table leaves open even when start-up stops at the pictures.
const char* const alwaysOpen[] = {"cmdReset", "cmdCashOut", "cmdAbout", "cmdSpeed", "cmdTest3"};
// The six card boxes: each shows the card back only if back.gif was read before the missing file
// stopped start-up.
const char* const cardBoxes[] = {"dealerHand0", "dealerHand1", "dealerHand2",
                                 "playerHand0", "playerHand1", "playerHand2"};

// What the table should pay for a played hand, worked out from the cards alone.
struct ExpectedHand
{
    // Compared with the missing banner's name to tell which side's results picture should stay
    // hidden.
    std::string playerName;
    std::string dealerBanner;
    PairPlusSettlement pairPlus;
    AnteAndPlaySettlement antePlay;
};

// Works out the payout from the cards with the game's own evaluation and settlement under the
// default rules. The table is not involved, so it gives an independent figure to check the table's
// labels against.
ExpectedHand settle(const std::string& player, const std::string& dealer, int ante, int pairPlus)
{
    const Deck& deck = standardDeck();
    const HandSlots playerCards = notation::hand(player);
    const HandSlots dealerCards = notation::hand(dealer);
    ExpectedHand hand;
    const HandCategory playerHand = evaluateHand(deck, playerCards);
    const HandCategory dealerHand = evaluateHand(deck, dealerCards);
    hand.playerName = categoryName(playerHand);
    hand.dealerBanner = dealerBannerName(dealerHand);
    hand.pairPlus = settlePairPlus(RuleSet{}, deck, playerCards, playerHand, static_cast<std::int16_t>(pairPlus));
    hand.antePlay = settleAnteAndPlay(RuleSet{}, deck, playerCards, playerHand, dealerCards, dealerHand,
                                      static_cast<std::int16_t>(ante));
    return hand;
}
} // namespace

// Every picture file the game reads, taken away in turn from a copy of the Cards folder.
class TestMissingPictures : public QObject
{
    Q_OBJECT

private slots:
    // A copy that is empty or only partly copied would make every row fail, so it is checked once
    // here.
    void initTestCase()
    {
        QVERIFY(cards.isValid());
    }

    // The card back and the 52 faces are all loaded at start-up: any one missing ends the
    // start-up with 1000 credits and a table that offers no hand.
    void eachCardPictureMissing_data()
    {
        // One row for the card back and one for each of the 52 faces, 53 in all, each named after
        // the card's text.
        QTest::addColumn<QString>("file");
        QTest::newRow("back") << QStringLiteral("back.gif");
        for (const cCard& card : standardDeck()) {
            const QString stem = QString::fromStdString(card.toString());
            QTest::newRow(qPrintable(stem)) << stem + QStringLiteral(".gif");
        }
    }

    void eachCardPictureMissing()
    {
        QFETCH(QString, file);
        // Moves the file aside and makes the copy the current directory; the destructor undoes
        // both, even when a check below returns early.
        const HiddenFile missing(cards, file);
        QVERIFY(missing.isValid());
        // The 2500 passed in is not the 1000 expected below, so seeing 1000 credits shows the
        // passed-in value was never taken up.
        Table table(QStringLiteral("2500"), QStringLiteral("3"));
        table.open();

        QCOMPARE(table.text("lblCredits"), QStringLiteral("1000"));
        for (const char* name : handButtons)
            QVERIFY2(!table.isOpen(name), name);
        for (const char* name : alwaysOpen)
            QVERIFY2(table.isOpen(name), name);
        // The steps after the pictures never ran: no stored values, no sound, no stakes.
        QVERIFY(table.sounds->requests.isEmpty());
        // The sound choices are filled only by a later start-up step, so the list is still empty.
        QCOMPARE(table.control<QComboBox>("cboPlaySounds")->count(), 0);
        QCOMPARE(table.text("lblAnteBet"), QStringLiteral("5"));
        QCOMPARE(table.button("cmdSpeed")->text(), QStringLiteral("Speed >>>"));
        // A missing face still leaves the back loaded, so all six boxes show it; with back.gif
        // missing every box is empty.
        const bool isBackLoaded = file != QStringLiteral("back.gif");
        for (const char* box : cardBoxes)
            QCOMPARE(!table.control<QLabel>(box)->pixmap().isNull(), isBackLoaded);

        // Nothing the player can still press deals a hand or fails.
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        for (const char* name : handButtons)
            table.click(name);
        table.click("cmdSpeed");
        QCOMPARE(table.text("lblCredits"), QStringLiteral("1000"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("0"));
        QVERIFY(table.sounds->requests.isEmpty());

        // Reset Balance needs nothing that start-up makes.
        bool isOpened = false;
        // Types 500 into the dialog and presses OK as soon as it opens; isOpened records that it
        // opened at all.
        whenModalOpens([](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), QStringLiteral("500"));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        }, &isOpened);
        table.click("cmdReset");
        QVERIFY(isOpened);
        QCOMPARE(table.text("lblCredits"), QStringLiteral("500"));
        QCOMPARE(table.sounds->requests, QStringList{QStringLiteral("reset creds")});
        // The pictures are still missing, so a new balance does not make Deal available.
        QVERIFY(!table.isOpen("cmdDeal"));
    }

    // Banners are read at each showdown; a missing one stays hidden and the hand is
    // settled all the same. Each row needs the missing banner on one side of the table.
    void eachBannerMissing_data()
    {
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        // A king-high dealer hand, so in these rows the missing banner is the player's; the last
        // row uses a jack-high dealer to reach Did Not Qualify.
        const QString kingHighDealer = QStringLiteral("Kc Qd 9h");
        // Listed in the order of categoriesBestFirst: players[i] must fall in category i, which
        // the check in eachBannerMissing confirms for each row.
        const QStringList players = {
            "4h 5h 6h", "7s 7h 7d", "5s 6h 7d", "2s 9s Js", "5s 5h As",
            "As 9h 4d", "Ks 8h 3d", "Qs 8h 3d", "Jc 7d 4s", "10s 7c 2d",
            "9s 7c 2d", "8s 6c 2d", "7s 5c 2d", "6s 4c 2d", "5s 3c 2d"};
        for (std::size_t i = 0; i < dealtCategoryCount; ++i) {
            const std::string_view name = categoryName(categoriesBestFirst[i]);
            QTest::newRow(name.data()) << QString::fromLatin1(name.data(), qsizetype(name.size()))
                                       << players[qsizetype(i)] << kingHighDealer;
        }
        // King high against jack high, so the dealer's banner is the Did Not Qualify one.
        QTest::newRow("Did Not Qualify") << "Did Not Qualify" << "Ks 8h 3d" << "Jc 7d 4s";
    }

    void eachBannerMissing()
    {
        QFETCH(QString, banner);
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        const int ante = 10;
        const int pairPlus = 5;
        const ExpectedHand expected = settle(player.toStdString(), dealer.toStdString(), ante, pairPlus);
        // Makes sure the hidden file is one this showdown actually reads, so a wrong data row
        // cannot pass unnoticed.
        QVERIFY(QString::fromStdString(expected.playerName) == banner
                || QString::fromStdString(expected.dealerBanner) == banner);

        const HiddenFile missing(cards, banner + QStringLiteral(".gif"));
        QVERIFY(missing.isValid());
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.setAnte(ante);
        table.setPairPlus(pairPlus);
        // Fixes the next deal to these cards, so the showdown reaches the banner that was taken
        // away.
        table.draw.deal(player.toStdString(), dealer.toStdString());
        table.click("cmdDeal");
        table.click("cmdPlay");

        // The play bet equals the ante, so 5 + 2 × 10 = 25 is staked and credits end at 975 plus
        // what comes back.
        const int returned = expected.pairPlus.returned + expected.antePlay.returned;
        QCOMPARE(table.text("lblLastWin"), QString::number(returned));
        QCOMPARE(table.text("lblCredits"), QString::number(1000 - pairPlus - 2 * ante + returned));
        QCOMPARE(table.text("lblPairPlusWin"),
                 QString::number(expected.pairPlus.isWon ? expected.pairPlus.returned : 0));
        QCOMPARE(table.isShown("picAnteDNQ"), expected.antePlay.showDidNotQualify);
        QCOMPARE(table.isShown("picAnteWin"), expected.antePlay.showAnteWin);
        QCOMPARE(table.isShown("picPlayWin"), expected.antePlay.showPlayWin);
        // Only the side whose banner is missing keeps its results picture hidden; the other side
        // shows as usual.
        QCOMPARE(table.isShown("playerResults"), QString::fromStdString(expected.playerName) != banner);
        QCOMPARE(table.isShown("dealerResults"), QString::fromStdString(expected.dealerBanner) != banner);
        QVERIFY(table.isOpen("cmdDeal"));
        QVERIFY(!table.isOpen("cmdPlay"));

        // The next hand clears the table as usual.
        table.click("cmdDeal");
        QVERIFY(!table.isShown("playerResults"));
        QVERIFY(!table.isShown("dealerResults"));
        QVERIFY(table.isOpen("cmdFold"));
    }

private:
    // One copy for every row: each row hides a single file and puts it back, so no row needs a
    // copy of its own.
    FolderCopy cards{builtAssetFolder(), QStringLiteral("Cards")};
};

QTEST_MAIN(TestMissingPictures)
#include "test_missing_pictures.moc"
