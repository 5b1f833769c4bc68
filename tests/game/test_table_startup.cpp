// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/card_manager.h"
#include "game/stored_values.h"
#include "support/modal.h"
#include "support/seen_message.h"
#include "table_harness.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <stdexcept>

namespace {
// Buttons that raise or lower the ante and pair-plus stakes. Whether they are enabled shows
// whether the table can take bets.
const char* const stepButtons[] = {"cmdAnteUp", "cmdAnteDown", "cmdPairPlusUp", "cmdPairPlusDown"};
// Result tags that stay hidden until a hand is settled.
const char* const resultPictures[] = {"picPairPlusWin", "picAnteWin", "picPlayWin",
                                      "picAnteDNQ",     "picPlayDNQ", "picAnteBonus"};

QImage imageOf(const QLabel* box)
{
    return box->pixmap().toImage();
}

// Reads a card file straight from the built asset folder, apart from the card manager. Comparisons
// therefore check that the table shows the file's own pixels.
QImage cardPicture(const QString& file)
{
    return QImage(builtAssetFolder() + QStringLiteral("/Cards/") + file);
}

// A copy of the generated Cards folder without some of its files.
QString copyCardsWithout(const QTemporaryDir& target, const QStringList& left)
{
    // Copies only plain files; copy failures are ignored. The returned folder holds a Cards
    // subfolder, so it can serve as the working directory the table reads "Cards/…" paths from.
    const QDir source(builtAssetFolder() + QStringLiteral("/Cards"));
    QDir(target.path()).mkdir(QStringLiteral("Cards"));
    for (const QString& file : source.entryList(QDir::Files)) {
        if (!left.contains(file))
            QFile::copy(source.filePath(file), target.path() + QStringLiteral("/Cards/") + file);
    }
    return target.path();
}
} // namespace

class TestTableStartup : public QObject
{
    Q_OBJECT

private slots:
    // The table reads card files through relative paths, so the working directory must be the
    // asset folder. missingPictures switches it away for a moment and back.
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(builtAssetFolder()));
        QVERIFY(QFile::exists(QStringLiteral("Cards/back.gif")));
    }

    void window()
    {
        Table table;
        MainWindow& window = table.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("Trivela Three Card Poker 2"));
        // The compiled-in icon was read (as a PNG: the reader is told the format).
        QVERIFY(!window.windowIcon().availableSizes().isEmpty());
        // Equal minimum and maximum sizes fix the window's size; together with the missing
        // maximize hint, the player cannot resize it.
        QCOMPARE(window.size(), QSize(600, 548));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(64, 64, 64));
        // Deal holds the focus after opening, so Return acts on it; missingPictures relies on
        // this.
        QCOMPARE(QApplication::focusWidget(), table.button("cmdDeal"));
    }

    // A null balance means nothing stored, unlike an empty stored text. "first run" starts with
    // 100 credits at level 1, while "empty" fails and falls back to 1000 credits, muted, with a
    // message.
    void storedValues_data()
    {
        QTest::addColumn<QString>("balance"); // a null text: nothing stored
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("isComplete");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<int>("soundLevel");
        QTest::addColumn<QStringList>("told"); // what the message says; none when empty

        const QStringList none;
        const QString fallback = QStringLiteral("This table starts with 1000 credits and stakes of 0.");
        QTest::newRow("first run") << QString() << QString() << "100" << true << "1 - Little" << 1 << none;
        QTest::newRow("stored 0") << "0" << "1" << "100" << true << "1 - Little" << 1 << none;
        QTest::newRow("stored -350") << "-350" << "3" << "-350" << true << "3 - Some" << 3 << none;
        // 2147483647 is the largest 32-bit int and is accepted; "too large", one more, is
        // rejected.
        QTest::newRow("largest balance") << "2147483647" << "5" << "2147483647" << true << "5 - Always!" << 5 << none;
        QTest::newRow("blanks around") << " 250 " << "2" << "250" << true << "2 - A Bit" << 2 << none;
        QTest::newRow("letters") << "abc" << "1" << "1000" << false << "0 - Mute" << 0
                                 << QStringList{"Trivela Three Card Poker.ini holds the balance \"abc\"", fallback};
        QTest::newRow("empty") << "" << "1" << "1000" << false << "0 - Mute" << 0
                               << QStringList{"the balance \"\", which is not a whole number", fallback};
        QTest::newRow("too large") << "2147483648" << "1" << "1000" << false << "0 - Mute" << 0
                                   << QStringList{"the balance \"2147483648\"", fallback};
        QTest::newRow("fraction") << "12.5" << "1" << "1000" << false << "0 - Mute" << 0
                                  << QStringList{"the balance \"12.5\"", fallback};
        QTest::newRow("sound 0") << "500" << "0" << "500" << true << "0 - Mute" << 0 << none;
        // -1 is accepted though outside 0 to 5. The list then shows no text, its index is -1, and
        // a single play status of false is still sent.
        QTest::newRow("sound -1") << "500" << "-1" << "500" << true << "" << -1 << none;
        // Once the balance is read, a bad sound level still discards it for 1000 credits. The
        // message says the stored balance stays in the file.
        QTest::newRow("sound 7") << "500" << "7" << "1000" << false << "0 - Mute" << 0
                                 << QStringList{"the sound level \"7\", which is not one of the levels 0 to 5",
                                                fallback, "The stored balance of 500 stays in the file"};
        QTest::newRow("sound 99") << "5000" << "99" << "1000" << false << "0 - Mute" << 0
                                  << QStringList{"the sound level \"99\"", "The stored balance of 5000"};
        QTest::newRow("sound -7") << "5000" << "-7" << "1000" << false << "0 - Mute" << 0
                                  << QStringList{"the sound level \"-7\"", "The stored balance of 5000"};
        QTest::newRow("sound letters") << "500" << "loud" << "1000" << false << "0 - Mute" << 0
                                       << QStringList{"the sound level \"loud\"", "The stored balance of 500"};
    }

    void storedValues()
    {
        QFETCH(QString, balance);
        QFETCH(QString, level);
        QFETCH(bool, isComplete);
        QFETCH(int, soundLevel);
        QFETCH(QStringList, told);
        QObject watch; // answers this row's message only
        auto message = std::make_shared<SeenMessage>();
        answerMessage(message, &watch);
        Table table(balance, level);
        MainWindow& window = table.open();
        // A stored value that start-up could not use is told once: what it was, what the
        // table starts with instead.
        if (told.isEmpty()) {
            // With no message expected, this gives a queued message 50 ms to appear before
            // asserting that none came.
            QTest::qWait(50);
            QVERIFY(!message->isSeen());
        } else {
            QTRY_VERIFY(message->isSeen());
            QVERIFY(message->isGameMessage());
            for (const QString& part : told)
                QVERIFY2(message->text.contains(part), qPrintable(message->text));
        }

        QTEST(table.text("lblCredits"), "shown");
        QTEST(table.control<QComboBox>("cboPlaySounds")->currentText(), "listText");
        QCOMPARE(int(window.currentSoundLevel()), soundLevel);
        // A start-up that failed before a level was selected leaves the list without one.
        QCOMPARE(table.control<QComboBox>("cboPlaySounds")->currentIndex(), isComplete ? soundLevel : -1);
        if (isComplete) {
            // A complete start-up sends one play status, true only above level 0, so "sound 0" and
            // "sound -1" both give {false}. It then requests the "startup" sound.
            QCOMPARE(table.sounds->playStatus, QList<bool>{soundLevel > 0});
            QCOMPARE(table.sounds->requests, QStringList{QStringLiteral("startup")});
            // Six entries, one for each level 0 to 5.
            QCOMPARE(table.control<QComboBox>("cboPlaySounds")->count(), 6);
        } else {
            // The guard ends start-up at the failing step: no level, no sound requested.
            QVERIFY(table.sounds->playStatus.isEmpty());
            QVERIFY(table.sounds->requests.isEmpty());
        }
    }

    // The table waits for Deal; the labels the start-up leaves alone keep their captions.
    void completeStartUpWaitsForDeal()
    {
        Table table;
        table.open();
        for (const char* name : {"cmdDeal", "cmdMaxBet", "cmdCashOut", "cmdReset", "cmdAbout",
                                 "cmdSpeed", "cmdTest3"})
            QVERIFY2(table.isOpen(name), name);
        for (const char* name : stepButtons)
            QVERIFY2(table.isOpen(name), name);
        QVERIFY(!table.isOpen("cmdPlay"));
        QVERIFY(!table.isOpen("cmdFold"));
        for (const char* name : resultPictures)
            QVERIFY2(!table.isShown(name), name);
        QVERIFY(!table.isShown("dealerResults"));
        QVERIFY(!table.isShown("playerResults"));
        // A complete start-up sets each stake to 5 but leaves the total bet at 0 until a deal.
        QCOMPARE(table.text("lblAnteBet"), QStringLiteral("5"));
        QCOMPARE(table.text("lblPairPlusBet"), QStringLiteral("5"));
        QCOMPARE(table.text("lblPlayBet"), QStringLiteral("5"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("0"));
        QCOMPARE(table.text("lblLastWin"), QStringLiteral(" - "));
        for (const char* name : {"lblPairPlusWin", "lblAnteWin", "lblPlayWin"})
            QCOMPARE(table.text(name), QStringLiteral("000"));
        QCOMPARE(table.button("cmdSpeed")->text(), QStringLiteral("Speed >>   "));
        const QImage back = cardPicture(QStringLiteral("back.gif"));
        for (const char* box : {"dealerHand0", "dealerHand1", "dealerHand2", "playerHand0",
                                "playerHand1", "playerHand2"})
            QCOMPARE(imageOf(table.control<QLabel>(box)), back);
    }

    // A stored value that cannot be read ends start-up with 1000 credits; the deck and the
    // pictures are all there, so the table deals, from stakes of 0 that the player can raise.
    void unreadableStoredValueStillDeals()
    {
        Table table(QStringLiteral("abc"), QString());
        auto message = std::make_shared<SeenMessage>();
        answerMessage(message);
        table.open();
        QTRY_VERIFY(message->isSeen());
        QCOMPARE(table.text("lblCredits"), QStringLiteral("1000"));
        QVERIFY(!table.isOpen("cmdPlay"));
        QVERIFY(!table.isOpen("cmdFold"));
        for (const char* name : {"cmdDeal", "cmdMaxBet", "cmdReset", "cmdCashOut", "cmdAbout",
                                 "cmdSpeed", "cmdTest3", "cmdAnteUp", "cmdPairPlusUp"})
            QVERIFY2(table.isOpen(name), name);
        QVERIFY(!table.isOpen("cmdAnteDown")); // the stakes never left 0
        QVERIFY(!table.isOpen("cmdPairPlusDown"));
        // The failed start-up leaves "Speed >>>", while the complete one in
        // completeStartUpWaitsForDeal shows "Speed >>   ".
        QCOMPARE(table.button("cmdSpeed")->text(), QStringLiteral("Speed >>>"));
        QCOMPARE(table.text("lblAnteBet"), QStringLiteral("0"));
        QCOMPARE(table.text("lblPairPlusBet"), QStringLiteral("0"));

        // Only the ante is raised; pair plus stays 0. The deal therefore takes 10 of the 1000
        // credits, leaving 990 with a bet of 10.
        table.setAnte(10);
        table.click("cmdDeal");
        QVERIFY(table.isOpen("cmdPlay"));
        QCOMPARE(table.text("lblCredits"), QStringLiteral("990"));
        QCOMPARE(table.text("lblBet"), QStringLiteral("10"));
        QVERIFY(!table.isShown("playerResults")); // the deal clears the banners of the layout
    }

    void missingPictures_data()
    {
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("isBackShown");
        // Without a face the back still loads and shows. Without back.gif the boxes stay empty.
        QTest::newRow("King of clubs") << QStringList{QStringLiteral("13c.gif")} << true;
        QTest::newRow("card back") << QStringList{QStringLiteral("back.gif")} << false;
    }

    void missingPictures()
    {
        QFETCH(QStringList, left);
        QFETCH(bool, isBackShown);
        QTemporaryDir folder;
        // Opens the table from a partial copy, then restores the asset folder before the temporary
        // folder is removed at the end of the test.
        QVERIFY(QDir::setCurrent(copyCardsWithout(folder, left)));
        Table table(QStringLiteral("2500"), QString());
        table.open();
        QVERIFY(QDir::setCurrent(builtAssetFolder()));

        // Without every picture no hand can be dealt, played, folded or stepped.
        QCOMPARE(table.text("lblCredits"), QStringLiteral("1000"));
        for (const char* name : {"cmdDeal", "cmdMaxBet", "cmdPlay", "cmdFold"})
            QVERIFY2(!table.isOpen(name), name);
        for (const char* name : stepButtons)
            QVERIFY2(!table.isOpen(name), name);
        // Return reaches the disabled Deal button and must start nothing: no bet is taken and no
        // sound is requested.
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        QCOMPARE(table.text("lblBet"), QStringLiteral("0"));
        QVERIFY(table.sounds->requests.isEmpty());
        QCOMPARE(!table.control<QLabel>("playerHand0")->pixmap().isNull(), isBackShown);
    }

    void soundManagerThatCannotStart()
    {
        MemorySettingsStore store;
        // The sound factory throws, yet MainWindow's constructor returns and the window shows 1000
        // credits. The window is never shown here, so only enabled flags are checked.
        MainWindow window(store, []() -> std::unique_ptr<SoundManager> {
            throw std::runtime_error("no sound worker");
        });
        const auto* credits = window.findChild<QLabel*>(QStringLiteral("lblCredits"));
        QCOMPARE(credits->text(), QStringLiteral("1000"));
        // Not even the deck was built: the self-test has nothing to test.
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdTest3"))->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdDeal"))->isEnabled());
    }

    void speedButtonCycles()
    {
        Table table;
        table.open();
        // The caption cycles through three steps. From the start-up "Speed >>   " the clicks give
        // >>>, >, >> and >>> again.
        const QStringList captions = {QStringLiteral("Speed >>>"), QStringLiteral("Speed >    "),
                                      QStringLiteral("Speed >>   "), QStringLiteral("Speed >>>")};
        for (const QString& caption : captions) {
            table.click("cmdSpeed");
            QCOMPARE(table.button("cmdSpeed")->text(), caption);
        }
    }

    // The developer's TEST button shows three message boxes, one line per CR LF.
    void selfTestShowsThreeMessages()
    {
        Table table;
        table.open();
        QStringList shown;
        // Each call reads one box, then registers itself again before clicking OK, until three
        // texts are read. A std::function lets the lambda refer to itself by reference.
        std::function<void(QWidget*)> readAndClose = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown << box->text();
            if (shown.size() < 3)
                whenModalOpens(readAndClose);
            box->button(QMessageBox::Ok)->click();
        };
        whenModalOpens(readAndClose);
        table.button("cmdTest3")->click();
        // In the third hand the ace counts as 14, and 2 3 14 is reported as a straight.
        QCOMPARE(shown, (QStringList{QStringLiteral("7h 6s 7d\nisStraight: False\n 6 7 7"),
                                     QStringLiteral("11c 6h 6d\nisStraight: False\n 6 6 11"),
                                     QStringLiteral("1s 3s 2s\nisStraight: True\n 2 3 14")}));
    }

    void cardManagerHandsOutFaces_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("file");
        // Positions run suit by suit (spades, hearts, diamonds, clubs), 13 ranks each from ace as
        // 1. 37 = 2·13 + 11 gives the diamonds' 12th card, the queen.
        QTest::newRow("Ace of spades") << 0 << "1s.gif";
        QTest::newRow("Ace of hearts") << 13 << "1h.gif";
        QTest::newRow("Queen of diamonds") << 37 << "12d.gif";
        QTest::newRow("King of clubs") << 51 << "13c.gif";
    }

    void cardManagerHandsOutFaces()
    {
        QFETCH(int, position);
        QFETCH(QString, file);
        cCardManager cards;
        cards.init(standardDeck(), builtAssetFolder() + QStringLiteral("/Cards/"));
        QCOMPARE(cards.getImage(DeckPosition(position)).toImage(), cardPicture(file));
        // Only positions 0 to 51 are valid; both neighbours of that range throw std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.getImage(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cards.getImage(52));
    }

    // A missing face stops the loading there; the faces before it stay loaded.
    void cardManagerStopsAtAMissingFace()
    {
        QTemporaryDir folder;
        copyCardsWithout(folder, {QStringLiteral("5h.gif")});
        cCardManager cards;
        QVERIFY_THROWS_EXCEPTION(PictureLoadError,
                                 cards.init(standardDeck(), folder.path() + QStringLiteral("/Cards/")));
        // deckPosition takes suit then rank: (2,4) is 4h, loaded before the stop; 5h and
        // everything after it, up to the king of clubs (4,13), stay null.
        QVERIFY(!cards.getImage(deckPosition(2, 4)).isNull());
        QVERIFY(cards.getImage(deckPosition(2, 5)).isNull());
        QVERIFY(cards.getImage(deckPosition(4, 13)).isNull());
    }

    // The faces are read side by side, yet the one that stops the loading is the first missing
    // one in deck order, as if they had been read one after another.
    void cardManagerReportsTheFirstMissingFace()
    {
        QTemporaryDir folder;
        // 2h is the earliest of the three in deck order, at hearts rank 2, ahead of 7d and 13c, so
        // its path must end the error text.
        copyCardsWithout(folder, {QStringLiteral("13c.gif"), QStringLiteral("2h.gif"), QStringLiteral("7d.gif")});
        cCardManager cards;
        try {
            cards.init(standardDeck(), folder.path() + QStringLiteral("/Cards/"));
            QFAIL("three faces are missing");
        } catch (const PictureLoadError& error) {
            QVERIFY2(QString::fromStdString(error.what()).endsWith(QStringLiteral("/Cards/2h.gif")), error.what());
        }
        // The ace of hearts, just before 2h, is loaded; 2h and later faces such as 7d stay null,
        // and 2h has no file name recorded.
        QVERIFY(!cards.getImage(deckPosition(2, 1)).isNull());
        QVERIFY(cards.getImage(deckPosition(2, 2)).isNull());
        QVERIFY(cards.getImage(deckPosition(3, 7)).isNull());
        QVERIFY(cards.imageFile(deckPosition(2, 2)).isEmpty());
    }

    void storedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isInt32");
        QTest::addColumn<bool>("isInt16");
        // Both parsers accept a sign and surrounding blanks but reject grouping, exponents and
        // trailing letters. -2147483648 fits 32 bits only; 32768 is past the 16-bit limit.
        QTest::newRow("plain") << "250" << true << true;
        QTest::newRow("signs") << "-7" << true << true;
        QTest::newRow("plus") << "+7" << true << true;
        QTest::newRow("blanks") << "  7 " << true << true;
        QTest::newRow("16-bit limit") << "32767" << true << true;
        QTest::newRow("past 16 bits") << "32768" << true << false;
        QTest::newRow("32-bit low limit") << "-2147483648" << true << false;
        QTest::newRow("past 32 bits") << "-2147483649" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("letters") << "12a" << false << false;
        QTest::newRow("grouping") << "1,000" << false << false;
        QTest::newRow("exponent") << "1e3" << false << false;
    }

    void storedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isInt32);
        QFETCH(bool, isInt16);
        // Runs one conversion and maps StoredValueError to false. Any other exception escapes and
        // fails the test.
        const auto converts = [](auto convert) {
            try {
                convert();
                return true;
            } catch (const StoredValueError&) {
                return false;
            }
        };
        QCOMPARE(converts([&] { storedInt32(text); }), isInt32);
        QCOMPARE(converts([&] { storedInt16(text); }), isInt16);
    }
};

QTEST_MAIN(TestTableStartup)
#include "test_table_startup.moc"
