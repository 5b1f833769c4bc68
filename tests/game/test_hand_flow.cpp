// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include <QElapsedTimer>

#include <sstream>

namespace {
// The four stake step buttons. compareAwaitingDecision expects all of them closed while Play or
// Fold is pending, and wholeHandByClicks expects all of them open again once the hand is settled.
const char* const stepButtons[] = {"cmdAnteUp", "cmdAnteDown", "cmdPairPlusUp", "cmdPairPlusDown"};

// Splits a hand on whitespace into card codes, so "5s 6h 7d" gives {"5s", "6h", "7d"}.
// compareFaces reads exactly three codes from the result, so every hand passed in must hold three
// cards.
std::vector<std::string> cardsOf(const QString& hand)
{
    std::istringstream words(hand.toStdString());
    std::vector<std::string> cards;
    for (std::string card; words >> card;)
        cards.push_back(card);
    return cards;
}

// Each box of a row shows the face of its card, left to right.
void compareFaces(const Table& table, const char* row, const QString& hand)
{
    const auto cards = cardsOf(hand);
    for (std::size_t i = 0; i < 3; ++i) {
        // A box name is the row name plus its index, so "playerHand" and 1 give "playerHand1". The
        // same name is the failure message, so a failure shows which box went wrong.
        const QByteArray box = row + QByteArray::number(qsizetype(i));
        QVERIFY2(shownPicture(table, box.constData()) == facePicture(cards[i]), box.constData());
    }
}

void compareBacks(const Table& table, const char* row)
{
    // The back picture is loaded once and compared with every box of the row.
    const QImage back = cardsFolderPicture(QStringLiteral("back"));
    for (int i = 0; i < 3; ++i) {
        const QByteArray box = row + QByteArray::number(i);
        QVERIFY2(shownPicture(table, box.constData()) == back, box.constData());
    }
}

// A result banner must be visible and show the picture named after the hand, such as "Straight" or
// "Did Not Qualify". It must also keep its fixed size of 329 by 57.
void compareBanner(const Table& table, const char* banner, const QString& name)
{
    QVERIFY2(table.isShown(banner), banner);
    QCOMPARE(shownPicture(table, banner), cardsFolderPicture(name));
    QCOMPARE(table.control(banner)->size(), QSize(329, 57));
}

// Between hands: Deal, Max Bet and Cash Out open, Play and Fold closed.
void compareBetweenHands(const Table& table)
{
    for (const char* name : {"cmdDeal", "cmdMaxBet", "cmdCashOut"})
        QVERIFY2(table.isOpen(name), name);
    QVERIFY(!table.isOpen("cmdPlay"));
    QVERIFY(!table.isOpen("cmdFold"));
}

void compareAwaitingDecision(const Table& table)
{
    for (const char* name : {"cmdDeal", "cmdMaxBet", "cmdCashOut"})
        QVERIFY2(!table.isOpen(name), name);
    for (const char* name : stepButtons)
        QVERIFY2(!table.isOpen(name), name);
    QVERIFY(table.isOpen("cmdPlay"));
    QVERIFY(table.isOpen("cmdFold"));
    // Reset, About and Speed stay usable in the middle of a hand. Only the betting and dealing
    // controls are locked.
    for (const char* name : {"cmdReset", "cmdAbout", "cmdSpeed"})
        QVERIFY2(table.isOpen(name), name);
}
// Records what a row of card boxes shows each time one of them paints a new picture.
class PaintRecorder : public QObject
{
public:
    // Looks up the three labels row0 to row2 and filters their events. A paint on any one box then
    // records all three boxes at that moment.
    PaintRecorder(const Table& table, const char* row)
    {
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = row + QByteArray::number(i);
            boxes[std::size_t(i)] = table.control<QLabel>(name.constData());
            boxes[std::size_t(i)]->installEventFilter(this);
        }
    }

    // Turns each snapshot into "face" or "back" words. It drops all-back rows from before the deal
    // and collapses runs of repeated rows caused by extra repaints. For example, snapshots of back
    // back back, face back back, face back back and face face back give {"face back back", "face
    // face back"}. A row that repeats only after a different row is kept.
    QStringList rowsWhileDealing(const QImage& back) const
    {
        QStringList rows;
        for (const auto& row : painted) {
            QStringList shown;
            for (const QImage& picture : row)
                shown << (picture == back ? QStringLiteral("back") : QStringLiteral("face"));
            const QString line = shown.join(QLatin1Char(' '));
            if (line != QStringLiteral("back back back") && (rows.isEmpty() || rows.last() != line))
                rows << line;
        }
        return rows;
    }

protected:
    // Reads the pixmaps of all three boxes when any box paints, so each snapshot holds the whole
    // row. Returning false lets the paint go on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched != nullptr) {
            std::array<QImage, 3> row;
            for (std::size_t i = 0; i < 3; ++i)
                row[i] = boxes[i]->pixmap().toImage();
            painted.push_back(row);
        }
        return false;
    }

private:
    // Filled by the constructor; indices 0 to 2 match the box names.
    std::array<QLabel*, 3> boxes{};
    // One entry per paint event, in the order the events arrived.
    std::vector<std::array<QImage, 3>> painted;
};
} // namespace

// Drives the table through whole hands by clicking its controls. Each test fixes the cards before
// dealing. It checks the labels, the card pictures, the banners, which buttons are open and which
// sounds were asked for.
class TestHandFlow : public QObject
{
    Q_OBJECT

private slots:
    // Every test runs with the built asset folder as its working directory.
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void wholeHandByClicks()
    {
        Table table;
        table.openFast();
        // Fixes the player's cards and the dealer's cards for the next Deal.
        table.draw.deal("5s 6h 7d", "9s 9h 2c");

        table.click("cmdDeal");
        // The default table has 100 credits and stakes of 5 and 5, so Deal takes 10 and leaves 90.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("90"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("10"));
        QCOMPARE(table.text("lblPlayBet"), QStringLiteral("0"));
        // " - " marks that no hand has been settled yet; the fold test shows "0" after a hand that
        // returned nothing.
        QCOMPARE(table.text("lblLastWin"), QStringLiteral(" - "));
        for (const char* label : {"lblPairPlusWin", "lblAnteWin", "lblPlayWin"})
            QCOMPARE(table.text(label), QStringLiteral("0"));
        compareAwaitingDecision(table);
        compareFaces(table, "playerHand", QStringLiteral("5s 6h 7d"));
        compareBacks(table, "dealerHand");
        QVERIFY(!table.isShown("playerResults"));
        QVERIFY(shownResultPictures(table).isEmpty());

        // Play takes a Play stake equal to the ante of 5. The total bet becomes 15 and the balance
        // 85 before any return.
        table.click("cmdPlay");
        QCOMPARE(table.text("lblPlayBet"), QStringLiteral("5"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("15"));
        compareFaces(table, "dealerHand", QStringLiteral("9s 9h 2c"));
        compareBanner(table, "playerResults", QStringLiteral("Straight"));
        compareBanner(table, "dealerResults", QStringLiteral("Pair"));
        QCOMPARE(table.text("lblPairPlusWin"), QStringLiteral("35"));
        QCOMPARE(table.text("lblAnteWin"), QStringLiteral("15"));
        QCOMPARE(table.text("lblPlayWin"), QStringLiteral("10"));
        // The returns are 35 + 15 + 10 = 60, and 85 + 60 gives the 145 checked next.
        QCOMPARE(table.text("lblLastWin"), QStringLiteral("60"));
        QCOMPARE(table.text("lblCredits"), QStringLiteral("145"));
        compareBetweenHands(table);
        // Stakes of 5 are strictly between 0 and 100, so every step button reopens.
        for (const char* name : stepButtons)
            QVERIFY2(table.isOpen(name), name);
    }

    // Each face is on screen before its pause: when a box paints its face, the boxes to its
    // right still show the back.
    void facesArePaintedOneByOne()
    {
        Table table;
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        // Installed before Deal so that every paint during the deal is recorded.
        PaintRecorder recorder(table, "playerHand");
        table.click("cmdDeal");
        const QImage back = cardsFolderPicture(QStringLiteral("back"));
        const QStringList expected = {QStringLiteral("face back back"),
                                      QStringLiteral("face face back"),
                                      QStringLiteral("face face face")};
        // Three distinct rows show that the faces appear left to right, one step at a time. If all
        // three faces were set before any paint, only "face face face" would be left.
        QCOMPARE(recorder.rowsWhileDealing(back), expected);
    }

    // The speed button's pause follows each of the three cards.
    void dealingPauseFollowsEachCard()
    {
        Table table;
        // open keeps the Speed pause of 200 ms, while openFast is used wherever timing is not
        // under test.
        table.open(); // 200 ms
        QElapsedTimer clock;
        clock.start();
        table.click("cmdDeal");
        // Three cards with a 200 ms pause after each gives at least 600 ms. The click returns only
        // after the deal, and the elapsed time is printed if it falls short.
        QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
    }

    void workedSettlements_data()
    {
        QTest::addColumn<int>("ante"); // -1: Max Bet
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<QString>("afterDeal");
        QTest::addColumn<QString>("afterPlay");
        QTest::addColumn<QStringList>("winLabels");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("lastWin");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<QStringList>("banners");

        // 1000 - (10 + 5) = 985 after Deal, and Play takes another 10 to give 975. The returns are
        // 35 + 30 + 20 = 85, so 975 + 85 = 1060.
        QTest::newRow("Straight v Pair, bonus")
            << 10 << 5 << "1000" << "5s 6h 7d" << "9s 9h 2c" << "985" << "975"
            << QStringList{"35", "30", "20"} << "picPairPlusWin picAnteBonus picPlayWin"
            << "85" << "1060" << QStringList{"Straight", "Pair"};
        // The dealer's Jack High does not qualify. The ante returns 10 and the Play stake comes
        // back as 5, while Pair Plus is lost: 985 + 15 = 1000.
        QTest::newRow("King High v Jack High")
            << 5 << 5 << "1000" << "Ks 8h 3d" << "Jc 7d 4s" << "990" << "985"
            << QStringList{"0", "10", "5"} << "picAnteDNQ picPlayDNQ"
            << "15" << "1000" << QStringList{"King High", "Did Not Qualify"};
        QTest::newRow("Straight Flush v Ten High")
            << 5 << 10 << "1000" << "4h 5h 6h" << "10s 7c 2d" << "985" << "980"
            << QStringList{"410", "10", "5"} << "picPairPlusWin picAnteDNQ picPlayDNQ"
            << "425" << "1405" << QStringList{"Straight Flush", "Did Not Qualify"};
        // Max Bet puts 100 on each stake, so 500 - 200 = 300 after Deal and 200 after Play. Only
        // the pair of fives' Pair Plus returns 200, and the lower pair loses the rest: 200 + 200 =
        // 400.
        QTest::newRow("Max Bet, Fives v Nines")
            << -1 << 100 << "500" << "5s 5h As" << "9c 9d 2h" << "300" << "200"
            << QStringList{"200", "0", "0"} << "picPairPlusWin"
            << "200" << "400" << QStringList{"Pair", "Pair"};
        // 4100 + 700 + 200 = 5000 returned, and 200 + 5000 = 5200.
        QTest::newRow("Max Bet, Straight Flush v Pair: the largest returns")
            << -1 << 100 << "500" << "Qh Kh Ah" << "Kc Kd 2s" << "300" << "200"
            << QStringList{"4100", "700", "200"} << "picPairPlusWin picAnteBonus picPlayWin"
            << "5000" << "5200" << QStringList{"Straight Flush", "Pair"};
        // Equal hands return nothing, so both stakes are lost and no result picture is shown.
        QTest::newRow("complete tie loses")
            << 10 << 0 << "500" << "Ks 9h 4d" << "Kc 9d 4h" << "490" << "480"
            << QStringList{"0", "0", "0"} << ""
            << "0" << "480" << QStringList{"King High", "King High"};
        QTest::newRow("Queen High qualifies, Pair wins")
            << 10 << 0 << "500" << "3s 3h Jd" << "Qs 8h 2d" << "490" << "480"
            << QStringList{"0", "20", "20"} << "picPairPlusWin picAnteWin picPlayWin"
            << "40" << "520" << QStringList{"Pair", "Queen High"};
        // The balance is allowed below zero: -350 - 10 = -360, and Play takes 5 more to give -365.
        QTest::newRow("negative balance")
            << 5 << 5 << "-350" << "Qs 8h 3d" << "Kc 7d 4s" << "-360" << "-365"
            << QStringList{"0", "0", "0"} << "" << "0" << "-365"
            << QStringList{"Queen High", "King High"};
    }

    void workedSettlements()
    {
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(QString, balance);
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(QStringList, winLabels);
        QFETCH(QStringList, banners);
        // Starts from the row's balance with sound level "1".
        Table table(balance, QStringLiteral("1"));
        table.openFast();
        table.draw.deal(player.toStdString(), dealer.toStdString());
        // Max Bet deals by itself, so no Deal click follows it.
        if (ante < 0) {
            table.click("cmdMaxBet");
        } else {
            table.setAnte(ante);
            table.setPairPlus(pairPlus);
            table.click("cmdDeal");
        }
        // QTEST compares against the row's column by name, so afterDeal, lastWin, balanceAfter and
        // pictures are never fetched into variables.
        QTEST(table.text("lblCredits"), "afterDeal");
        compareFaces(table, "playerHand", player);

        table.click("cmdPlay");
        QTEST(table.text("lblLastWin"), "lastWin");
        QTEST(table.text("lblCredits"), "balanceAfter");
        QCOMPARE(table.text("lblPairPlusWin"), winLabels[0]);
        QCOMPARE(table.text("lblAnteWin"), winLabels[1]);
        QCOMPARE(table.text("lblPlayWin"), winLabels[2]);
        QTEST(shownResultPictures(table), "pictures");
        compareBanner(table, "playerResults", banners[0]);
        compareBanner(table, "dealerResults", banners[1]);
        compareBetweenHands(table);
    }

    // The Play stake is taken only by Play: the balance after the deal shows it untouched.
    void playTakesThePlayStake()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.setAnte(10);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        // 1000 - 10 ante - 5 default Pair Plus = 985; the Play stake is still not taken.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("985"));
        // 975 after Play, then the return of 85.
        table.click("cmdPlay");
        QCOMPARE(table.text("lblCredits"), QStringLiteral("1060"));
    }

    // A fold pays nothing, even on a Straight Flush; the player's cards go face down.
    void fold()
    {
        Table table;
        table.openFast();
        table.draw.deal("4h 5h 6h", "10s 7c 2d");
        table.click("cmdDeal");
        // Queues the draw that the fold uses. With 31, foldSound expects the fold sound.
        table.draw.push(31);
        table.click("cmdFold");

        // Both stakes stay lost: 100 - 10 = 90, even with a Straight Flush in hand.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("90"));
        QCOMPARE(table.text("lblLastWin"), QStringLiteral("0"));
        QCOMPARE(table.text("lblPlayBet"), QStringLiteral("0"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("10"));
        for (const char* label : {"lblPairPlusWin", "lblAnteWin", "lblPlayWin"})
            QCOMPARE(table.text(label), QStringLiteral("0"));
        compareBacks(table, "playerHand");
        compareFaces(table, "dealerHand", QStringLiteral("10s 7c 2d"));
        QVERIFY(!table.isShown("playerResults"));
        QVERIFY(!table.isShown("dealerResults"));
        QVERIFY(shownResultPictures(table).isEmpty());
        compareBetweenHands(table);
    }

    // The next deal hides the last showdown; the last return stays until the next one.
    void nextDealClearsTheShowdown()
    {
        Table table;
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        table.click("cmdPlay");
        // The ante goes from 5 to 10 between hands, making the total bet 10 + 5 = 15.
        table.click("cmdAnteUp");
        QCOMPARE(table.text("lblBet"), QStringLiteral("15"));
        table.draw.deal("Ks 8h 3d", "Jc 7d 4s");
        table.click("cmdDeal");
        // Deal leaves the previous hand's return of 60 in place.
        QCOMPARE(table.text("lblLastWin"), QStringLiteral("60"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("15"));
        QCOMPARE(table.text("lblPlayBet"), QStringLiteral("0"));
        QVERIFY(!table.isShown("playerResults"));
        QVERIFY(!table.isShown("dealerResults"));
        QVERIFY(shownResultPictures(table).isEmpty());
        compareBacks(table, "dealerHand");
    }

    void maxBet()
    {
        Table table;
        table.openFast();
        table.click("cmdMaxBet");
        // 100 - (100 + 100) = -100. Max Bet deals even when the balance cannot cover it.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("-100"));
        QCOMPARE(table.text("lblAnteBet"), QStringLiteral("100"));
        QCOMPARE(table.text("lblPairPlusBet"), QStringLiteral("100"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("200"));
        QCOMPARE(table.text("lblPlayBet"), QStringLiteral("0"));
        compareAwaitingDecision(table);
        table.click("cmdFold");
        compareBetweenHands(table);
        // At the top stake of 100 only the down buttons stay open.
        QVERIFY(!table.isOpen("cmdAnteUp"));
        QVERIFY(!table.isOpen("cmdPairPlusUp"));
        QVERIFY(table.isOpen("cmdAnteDown"));
        QVERIFY(table.isOpen("cmdPairPlusDown"));
        // The stakes stay at 100 for the next hand.
        table.click("cmdDeal");
        // Both stakes are still 100, so the next Deal takes 200 more: -100 - 200 = -300.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("-300"));
    }

    void stakeButtons_data()
    {
        QTest::addColumn<QByteArray>("upName");
        QTest::addColumn<QByteArray>("downName");
        QTest::addColumn<QByteArray>("labelName");
        QTest::newRow("Ante") << QByteArray("cmdAnteUp") << QByteArray("cmdAnteDown") << QByteArray("lblAnteBet");
        QTest::newRow("Pair Plus") << QByteArray("cmdPairPlusUp") << QByteArray("cmdPairPlusDown")
                                   << QByteArray("lblPairPlusBet");
    }

    // The buttons alone keep a stake within 0 to 100.
    void stakeButtons()
    {
        QFETCH(QByteArray, upName);
        QFETCH(QByteArray, downName);
        QFETCH(QByteArray, labelName);
        const char* up = upName.constData();
        const char* down = downName.constData();
        const char* label = labelName.constData();
        Table table;
        table.openFast();
        // Brings this stake to 95, one step of 5 below the top.
        table.setStake(up, down, label, 95);
        QVERIFY(table.isOpen(up));
        table.click(up);
        QCOMPARE(table.text(label), QStringLiteral("100"));
        QVERIFY(!table.isOpen(up));
        QVERIFY(table.isOpen(down));
        // A closed button ignores the click, so the stake stays at 100 instead of going to 105.
        table.click(up); // closed: nothing happens
        QCOMPARE(table.text(label), QStringLiteral("100"));

        // 5 is one step above 0, so a single down click reaches the bottom.
        table.setStake(up, down, label, 5);
        table.click(down);
        QCOMPARE(table.text(label), QStringLiteral("0"));
        QVERIFY(!table.isOpen(down));
        QVERIFY(table.isOpen(up));
        table.click(down);
        QCOMPARE(table.text(label), QStringLiteral("0"));
        // Changing a stake does not touch the balance.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("100"));
    }

    // Both stakes 0: the hand runs with amounts of 0, and the buttons after it follow 0.
    void handWithoutStakes()
    {
        Table table;
        table.openFast();
        table.setAnte(0);
        table.setPairPlus(0);
        table.draw.deal("5s 5h As", "9c 9d 2h");
        table.click("cmdDeal");
        // With both stakes at 0, Deal and Play move no credits.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("100"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("0"));
        table.click("cmdPlay");
        QCOMPARE(table.text("lblCredits"), QStringLiteral("100"));
        QCOMPARE(table.text("lblLastWin"), QStringLiteral("0"));
        QCOMPARE(table.text("lblPairPlusWin"), QStringLiteral("0"));
        // The pair of fives still wins Pair Plus, so its picture is shown even though the return
        // is 0.
        QVERIFY(table.isShown("picPairPlusWin"));
        // At stake 0 the down buttons close and the up buttons stay open.
        QVERIFY(!table.isOpen("cmdAnteDown"));
        QVERIFY(!table.isOpen("cmdPairPlusDown"));
        QVERIFY(table.isOpen("cmdAnteUp"));
        QVERIFY(table.isOpen("cmdPairPlusUp"));
    }

    void balanceNeverWraps()
    {
        // 2147483600 - (5 + 10) - 5 + 425 would be 2147484005. That is above the largest int, so
        // the balance stops at 2147483647.
        Table table(QStringLiteral("2147483600"), QStringLiteral("1"));
        table.openFast();
        table.draw.deal("4h 5h 6h", "10s 7c 2d");
        table.setPairPlus(10);
        table.click("cmdDeal");
        table.click("cmdPlay");
        // The same Straight Flush v Ten High returns as in workedSettlements: 410 + 10 + 5 = 425.
        QCOMPARE(table.text("lblLastWin"), QStringLiteral("425"));
        QCOMPARE(table.text("lblCredits"), QStringLiteral("2147483647"));
    }

    void endOfHandSounds_data()
    {
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        // Draws queued after Deal, which Play consumes when it picks a sound. An empty list means
        // the row's outcome needs no draw.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("requests");

        const QList<int> none;
        QTest::newRow("ratio 212: super") << 5 << 10 << "1" << "4h 5h 6h" << "10s 7c 2d" << none
                                          << QStringList{"super"};
        // The muted level "0" still asks for "super". In contrast, "ratio 0, muted" expects no
        // "nothing" request.
        QTest::newRow("super also muted") << 5 << 10 << "0" << "4h 5h 6h" << "10s 7c 2d" << none
                                          << QStringList{"super"};
        QTest::newRow("ratio 52: big win") << 5 << 20 << "1" << "4c 5d 6s" << "Jc 7d 4s" << none
                                           << QStringList{"big win"};
        QTest::newRow("ratio 34, draw 0: small win") << 10 << 5 << "1" << "5s 6h 7d" << "9s 9h 2c"
                                                     << QList<int>{0} << QStringList{"small win"};
        // The same hand as the row above. Pushing 1 first instead of 0 drops the "small win"
        // request.
        QTest::newRow("ratio 34, draw 1: none") << 10 << 5 << "1" << "5s 6h 7d" << "9s 9h 2c"
                                                << QList<int>{1, 0} << QStringList{};
        QTest::newRow("ratio 15: never small win") << 5 << 0 << "5" << "Ks 8h 3d" << "Jc 7d 4s"
                                                   << QList<int>{0, 0} << QStringList{};
        QTest::newRow("ratio 0: nothing") << 10 << 0 << "1" << "Ks 9h 4d" << "Kc 9d 4h"
                                          << QList<int>{0, 0} << QStringList{"nothing"};
        QTest::newRow("ratio 0, muted") << 10 << 0 << "0" << "Ks 9h 4d" << "Kc 9d 4h"
                                        << QList<int>{0, 0} << QStringList{};
        QTest::newRow("no stake at all") << 0 << 0 << "5" << "Ks 9h 4d" << "Kc 9d 4h"
                                         << QList<int>{0, 0} << QStringList{};
    }

    void endOfHandSounds()
    {
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(QString, level);
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(QList<int>, draws);
        Table table(QStringLiteral("1000"), level);
        table.openFast();
        table.setAnte(ante);
        table.setPairPlus(pairPlus);
        table.draw.deal(player.toStdString(), dealer.toStdString());
        table.click("cmdDeal");
        // push takes std::int16_t, so each int from the row is narrowed first.
        for (int draw : draws)
            table.draw.push(static_cast<std::int16_t>(draw));
        // Clears the sounds asked for during Deal, so only those asked for by Play are compared.
        table.sounds->requests.clear();
        table.click("cmdPlay");
        QTEST(table.sounds->requests, "requests");
    }

    void foldSound_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("31 asks for the fold sound") << 31 << QStringList{"fold"};
        QTest::newRow("30 asks for nothing") << 30 << QStringList{};
    }

    void foldSound()
    {
        QFETCH(int, draw);
        Table table;
        table.openFast();
        table.click("cmdDeal");
        table.sounds->requests.clear();
        table.draw.push(static_cast<std::int16_t>(draw));
        table.click("cmdFold");
        QTEST(table.sounds->requests, "requests");
        // The fold used up the one pushed draw, whichever sound it led to.
        QCOMPARE(table.draw.left(), std::size_t(0));
    }
};

QTEST_MAIN(TestHandFlow)
#include "test_hand_flow.moc"
