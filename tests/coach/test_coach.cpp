// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_harness.h"

#include "app/table_ledger.h"
#include "app/table_record.h"
#include "coach/coach.h"
#include "coach/coach_balloon.h"
#include "game/table_news.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

#include <map>

Q_DECLARE_METATYPE(CoachMode)
Q_DECLARE_METATYPE(DecisionWarning)

namespace {
// What the coach handed to screen readers: the event's kind, its object, and the name a
// reader reads from that object's accessible interface.
struct Announcement
{
    QAccessible::Event type;
    QObject* object;
    QString name;
};

AnnounceFunction recordInto(QList<Announcement>& told)
{
    return [&told](QAccessibleEvent& event) {
        QAccessibleInterface* face = event.accessibleInterface();
        told.append({event.type(), event.object(), face ? face->text(QAccessible::Name) : QString()});
    };
}

QString coachKey(const QString& key)
{
    return MemorySettingsStore::path(storedKeys::gameApplication, storedKeys::coachSection, key);
}

// A table at Ante 100, Pair Plus 0, with the coach beside it, wired as the game wires it, and
// the coach mode as given.
struct CoachedTable
{
    explicit CoachedTable(CoachMode mode = CoachMode::Off)
    {
        if (mode != CoachMode::Off)
            table.store.values.insert(coachKey(storedKeys::coachEnabled), QStringLiteral("1"));
        if (mode == CoachMode::AsksBefore)
            table.store.values.insert(coachKey(storedKeys::coachAsks), QStringLiteral("1"));
        table.store.setGame(storedKeys::balance, QStringLiteral("5000"));
        table.openFast();
        coach = new Coach(*table.window, table.window->news(), table.store, recordInto(told));
        table.window->checkDecisionsWith(coach->decisionCheck());
        QObject::connect(&table.window->news(), &TableNews::handSettled, table.window.get(),
                         [this](const SettledHand& hand) { settled.append(hand); });
        table.setAnte(100);
        table.setPairPlus(0);
    }

    void deal(const std::string& player)
    {
        table.draw.deal(player, "Jc 7d 4s");
        table.click("cmdDeal");
    }

    // A key pressed where the keyboard is, as a player would press it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    bool isBalloonShown() const { return coach->balloon().isVisible(); }
    QString balloonText() const { return coach->balloon().text(); }

    Table table;
    Coach* coach = nullptr;
    QList<Announcement> told;
    QList<SettledHand> settled;
};

} // namespace

class TestCoach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void hintIsOpenOnlyWhilePlayAndFoldWait()
    {
        CoachedTable coached;
        // Both sit in the felt's right-click menu, which lists the window's actions.
        QCOMPARE(coached.table.window->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(coached.table.window->actions().contains(coached.coach->hintAction()));
        QVERIFY(coached.table.window->actions().contains(coached.coach->coachModeAction()));
        // Coach mode's three settings sit in its submenu, the one in force checked.
        QMenu* modes = coached.coach->coachModeAction()->menu();
        QVERIFY(modes != nullptr);
        QStringList choices;
        for (const QAction* choice : modes->actions())
            choices << choice->text() + (choice->isChecked() ? QStringLiteral(" (checked)") : QString());
        QCOMPARE(choices, (QStringList{"Coach mode off (checked)", "Coach mode: notes after a mistake",
                                       "Coach mode: asks before a mistake"}));
        QVERIFY(!coached.coach->hintAction()->isEnabled());
        coached.press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!coached.isBalloonShown());

        coached.deal("Qh 6s 3d");
        QVERIFY(coached.coach->hintAction()->isEnabled());
        coached.table.click("cmdFold");
        QVERIFY(!coached.coach->hintAction()->isEnabled());
    }

    // Queen-Six-Three at Ante 100: Play returns -100.54 on average, Fold -100.
    void hintNamesTheBetterDecisionAndLeavesTheHandAlone()
    {
        CoachedTable coached;
        coached.deal("Qh 6s 3d");
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, coached.table.button("cmdPlay"));

        coached.press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(coached.isBalloonShown());
        QCOMPARE(coached.balloonText(), "Play: -100.5 credits on average; Fold: -100. Fold is better by 0.5.");
        QCOMPARE(QApplication::focusWidget(), focused);
        // A click where the balloon lies reaches whatever is under it.
        const QPoint middle = coached.coach->balloon().geometry().center();
        QVERIFY(coached.table.window->childAt(middle) != &coached.coach->balloon());
        QVERIFY(!coached.coach->balloon().geometry().intersects(coached.table.button("cmdPlay")->geometry()));
        QVERIFY(!coached.coach->balloon().geometry().intersects(coached.table.button("cmdFold")->geometry()));

        // Enter still presses the button that has the focus, Play, and the hand goes on as ever.
        coached.press(Qt::Key_Return);
        QVERIFY(!coached.table.isOpen("cmdPlay"));
        QVERIFY(!coached.isBalloonShown()); // the hint is gone with the decision
        QCOMPARE(coached.table.text("lblLastWin"), "300"); // the dealer's Jack High did not qualify
        coached.table.draw.deal("Ah Kh Qh", "Jc 7d 4s");
        coached.press(Qt::Key_Return);
        QVERIFY(coached.table.isOpen("cmdPlay"));
    }

    void coachSpeaksOnlyAfterADecisionThatWasNotTheBest_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<QString>("said");
        QTest::newRow("folding the edge hand")
            << "Qh 6s 4d" << false
            << "Folding Queen High, Queen-Six-Four (Queen of hearts, Six of spades, Four of diamonds) cost 0.4 credits on "
               "average; Play was better.";
        QTest::newRow("playing below the edge")
            << "Qh 6s 3d" << true << "Playing Queen High, Queen-Six-Three cost 0.5 credits on average; Fold was better.";
        QTest::newRow("folding a pair") << "9s 9h 2d" << false
                                        << "Folding a Pair of Nines, Two kicker (Nine of spades, Nine of hearts, Two of diamonds) "
                                           "cost 206.5 credits on average; Play was better.";
        QTest::newRow("playing the edge hand") << "Qh 6s 4d" << true << "";
        QTest::newRow("folding below the edge") << "Qh 6s 3d" << false << "";
    }

    void coachSpeaksOnlyAfterADecisionThatWasNotTheBest()
    {
        QFETCH(QString, cards);
        QFETCH(bool, isPlayed);
        QFETCH(QString, said);
        CoachedTable coached(CoachMode::NotesAfter);
        QCOMPARE(coached.coach->mode(), CoachMode::NotesAfter);
        coached.deal(cards.toStdString());
        coached.table.click(isPlayed ? "cmdPlay" : "cmdFold");
        QCOMPARE(coached.isBalloonShown(), !said.isEmpty());
        if (!said.isEmpty())
            QCOMPARE(coached.balloonText(), said);
        QCOMPARE(QApplication::focusWidget(), coached.table.button("cmdDeal"));

        // The next deal clears it, and Enter deals as ever with the balloon up.
        coached.table.draw.deal("Ah Kh Qh", "Jc 7d 4s");
        coached.press(Qt::Key_Return);
        QVERIFY(!coached.isBalloonShown());
        QVERIFY(coached.table.isOpen("cmdPlay"));
    }

    // The editable sound list keeps typed letters to itself, but not these two shortcuts.
    void shortcutsWorkFromTheSoundList()
    {
        CoachedTable coached;
        coached.deal("Qh 6s 4d");
        const QMap<QString, QString> before = coached.table.store.values;
        coached.table.control("cboPlaySounds")->setFocus();
        QVERIFY(QApplication::focusWidget() != coached.table.button("cmdPlay"));
        const QString soundText = coached.table.control<QComboBox>("cboPlaySounds")->currentText();

        coached.press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(coached.isBalloonShown());
        coached.press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(coached.coach->mode(), CoachMode::NotesAfter);
        QCOMPARE(coached.table.control<QComboBox>("cboPlaySounds")->currentText(), soundText);

        // Only the coach's own keys were written, under its own section.
        QMap<QString, QString> expected = before;
        expected.insert(MemorySettingsStore::path(storedKeys::gameApplication, QStringLiteral("Coach"),
                                                  QStringLiteral("enabled")),
                        QStringLiteral("1"));
        expected.insert(MemorySettingsStore::path(storedKeys::gameApplication, QStringLiteral("Coach"),
                                                  QStringLiteral("asks")),
                        QStringLiteral("0"));
        QCOMPARE(coached.table.store.values, expected);
    }

    // What a settings file says, as this game reads it; a file that knows only "enabled" (an
    // older game's) reads as before: on is the note after a mistake. Ctrl+G then cycles the three
    // settings, each stored so that an older game reads asking as on and off as off.
    void coachModeIsStoredAndCycled_data()
    {
        QTest::addColumn<QString>("enabled"); // a null string: the key is absent
        QTest::addColumn<QString>("asks");
        QTest::addColumn<CoachMode>("mode");
        QTest::newRow("nothing stored") << QString() << QString() << CoachMode::Off;
        QTest::newRow("an older game's off") << "0" << QString() << CoachMode::Off;
        QTest::newRow("an older game's on") << "1" << QString() << CoachMode::NotesAfter;
        QTest::newRow("notes") << "1" << "0" << CoachMode::NotesAfter;
        QTest::newRow("asks") << "1" << "1" << CoachMode::AsksBefore;
        QTest::newRow("asks, switched off by an older game") << "0" << "1" << CoachMode::Off;
        QTest::newRow("a damaged switch") << "yes" << "1" << CoachMode::Off;
        QTest::newRow("a damaged ask") << "1" << "2" << CoachMode::NotesAfter;
    }

    void coachModeIsStoredAndCycled()
    {
        QFETCH(QString, enabled);
        QFETCH(QString, asks);
        QFETCH(CoachMode, mode);
        Table table;
        if (!enabled.isNull())
            table.store.values.insert(coachKey(storedKeys::coachEnabled), enabled);
        if (!asks.isNull())
            table.store.values.insert(coachKey(storedKeys::coachAsks), asks);
        table.openFast();
        auto* coach = new Coach(*table.window, table.window->news(), table.store, [](QAccessibleEvent&) {});
        QCOMPARE(coach->mode(), mode);

        const std::map<CoachMode, std::pair<QString, QString>> stored{
            {CoachMode::Off, {"0", "0"}}, {CoachMode::NotesAfter, {"1", "0"}}, {CoachMode::AsksBefore, {"1", "1"}}};
        CoachMode expected = mode;
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
            expected = static_cast<CoachMode>((static_cast<int>(expected) + 1) % 3);
            QCOMPARE(coach->mode(), expected);
            QCOMPARE(table.store.values.value(coachKey(storedKeys::coachEnabled)), stored.at(expected).first);
            QCOMPARE(table.store.values.value(coachKey(storedKeys::coachAsks)), stored.at(expected).second);
            QVERIFY(coach->coachModeAction()->menu()->actions().at(static_cast<int>(expected))->isChecked());
        }
        // A choice from the submenu is stored the same way.
        coach->coachModeAction()->menu()->actions().at(2)->trigger();
        QCOMPARE(coach->mode(), CoachMode::AsksBefore);
        QCOMPARE(table.store.values.value(coachKey(storedKeys::coachAsks)), QStringLiteral("1"));
    }

    // Switching coach mode says which setting is on, in the balloon, read out, and the note goes
    // again soon.
    void switchingCoachModeIsSaidBriefly()
    {
        CoachedTable coached;
        coached.press(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(coached.isBalloonShown());
        QCOMPARE(coached.balloonText(), QStringLiteral("Coach mode: notes after a mistake"));
        QCOMPARE(coached.told.size(), 1);
        QCOMPARE(coached.told.last().name, QStringLiteral("Coach mode: notes after a mistake"));
        QTRY_VERIFY_WITH_TIMEOUT(!coached.isBalloonShown(), 5000);
        coached.press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(coached.balloonText(), QStringLiteral("Coach mode: asks before a mistake"));
        QCOMPARE(coached.told.last().name, QStringLiteral("Coach mode: asks before a mistake"));
        coached.press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(coached.balloonText(), QStringLiteral("Coach mode off"));
        // A hint given meanwhile stays up when the brief note's time is over.
        coached.deal("Qh 6s 4d");
        coached.press(Qt::Key_H, Qt::ControlModifier);
        QTest::qWait(3000);
        QVERIFY(coached.isBalloonShown());
        QVERIFY(coached.balloonText().startsWith(QStringLiteral("Play: ")));
    }

    void coachModeIsOffUntilSwitchedOn()
    {
        CoachedTable coached;
        QCOMPARE(coached.coach->mode(), CoachMode::Off);
        coached.deal("Qh 6s 4d");
        coached.table.click("cmdFold"); // a mistake, but nobody asked
        QVERIFY(!coached.isBalloonShown());
    }

    // The hand record keeps what Play and Fold were worth for every hand, coach mode or not:
    // the values the coach shows are the ones the ledger writes.
    void handRowsCarryBothValues()
    {
        CoachedTable coached;
        QList<RecordRow> rows;
        QObject::connect(&keepTheBooks(coached.table.window->news(), *coached.table.window),
                         &TableLedger::rowMade, [&rows](const RecordRow& row) { rows.append(row); });
        coached.deal("Qh 6s 4d");
        coached.table.click("cmdFold");
        coached.table.setPairPlus(10);
        coached.deal("2s 2h 2d");
        coached.table.click("cmdPlay");

        QList<RecordRow> hands;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(hands),
                     [](const RecordRow& row) { return row.event == RecordEvent::Hand; });
        QCOMPARE(hands.size(), 2);
        QCOMPARE(hands[0].playValue, std::optional<double>(-1835400.0 / 18424.0));
        QCOMPARE(hands[0].foldValue, std::optional<double>(-100.0));
        // Three Twos: 100 times 84,099 over the deals, plus 30 to 1 on the Pair Plus of 10.
        QCOMPARE(hands[1].playValue, std::optional<double>((8409900.0 + 300.0 * 18424) / 18424.0));
        QCOMPARE(hands[1].foldValue, std::optional<double>(-110.0));
    }

    void balloonIsReadToScreenReaders()
    {
        CoachedTable coached(CoachMode::NotesAfter);
        coached.deal("Qh 6s 3d");
        const auto isAlertOfBalloon = [&](const Announcement& told) {
            return told.type == QAccessible::Alert && told.object == &coached.coach->balloon()
                && told.name == coached.balloonText();
        };
        coached.press(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(coached.told.size(), 1);
        QVERIFY(isAlertOfBalloon(coached.told.last()));

        coached.table.click("cmdPlay");
        QVERIFY(coached.balloonText().startsWith(QLatin1String("Playing Queen High, Queen-Six-Three")));
        QCOMPARE(coached.told.size(), 2);
        QVERIFY(isAlertOfBalloon(coached.told.last()));
    }

    // Asking before a mistake: the first press of the worse decision holds the hand with a
    // question, read out, and the keyboard on the better decision; the next press answers, by
    // mouse or key, and the hand is settled once and tells how the question was answered. The
    // better decision goes on at once. Queen-Six-Three at Ante 100: Play -100.54, Fold -100;
    // Queen-Six-Four: Play -99.6. The dealer's Jack High does not qualify.
    void asksBeforeAMistake_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<bool>("isPlayPressed");
        QTest::addColumn<QString>("question"); // empty: nothing is asked
        QTest::addColumn<QString>("answer");   // "cmdPlay"/"cmdFold" clicked, or a key
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<DecisionWarning>("warning");
        QTest::addColumn<QString>("credits");
        const QString foldBetter = "Fold is better by 0.5. Play anyway? Press Play again to play, or Fold.";
        const QString playBetter = "Play is better by 0.4. Fold anyway? Press Fold again to fold, or Play.";
        QTest::newRow("play kept, clicked") << "Qh 6s 3d" << true << foldBetter << "cmdPlay" << true
                                            << DecisionWarning::Kept << "5100";
        QTest::newRow("play kept, Alt+P") << "Qh 6s 3d" << true << foldBetter << "Alt+P" << true
                                          << DecisionWarning::Kept << "5100";
        QTest::newRow("changed to fold, clicked") << "Qh 6s 3d" << true << foldBetter << "cmdFold" << false
                                                  << DecisionWarning::Changed << "4900";
        QTest::newRow("changed to fold, Enter on the better") << "Qh 6s 3d" << true << foldBetter << "Enter" << false
                                                              << DecisionWarning::Changed << "4900";
        QTest::newRow("fold kept, Alt+F") << "Qh 6s 4d" << false << playBetter << "Alt+F" << false
                                          << DecisionWarning::Kept << "4900";
        QTest::newRow("changed to play, Space on the better") << "Qh 6s 4d" << false << playBetter << "Space" << true
                                                              << DecisionWarning::Changed << "5100";
        QTest::newRow("the better play goes on") << "Qh 6s 4d" << true << "" << "" << true << DecisionWarning::None
                                                 << "5100";
        QTest::newRow("the better fold goes on") << "Qh 6s 3d" << false << "" << "" << false << DecisionWarning::None
                                                 << "4900";
    }

    void asksBeforeAMistake()
    {
        QFETCH(QString, cards);
        QFETCH(bool, isPlayPressed);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        CoachedTable coached(CoachMode::AsksBefore);
        QList<RecordRow> rows;
        QObject::connect(&keepTheBooks(coached.table.window->news(), *coached.table.window), &TableLedger::rowMade,
                         [&rows](const RecordRow& row) {
                             if (row.event == RecordEvent::Hand)
                                 rows.append(row);
                         });
        coached.deal(cards.toStdString());
        coached.table.click(isPlayPressed ? "cmdPlay" : "cmdFold");
        if (!question.isEmpty()) {
            QVERIFY(coached.settled.isEmpty());
            QVERIFY(coached.table.isOpen("cmdPlay") && coached.table.isOpen("cmdFold"));
            QCOMPARE(coached.balloonText(), question);
            QVERIFY(coached.isBalloonShown());
            QCOMPARE(coached.told.last().type, QAccessible::Alert);
            QCOMPARE(coached.told.last().name, question);
            QCOMPARE(QApplication::focusWidget(), coached.table.button(isPlayPressed ? "cmdFold" : "cmdPlay"));
            if (answer.startsWith(QLatin1String("cmd")))
                coached.table.click(answer.toLatin1().constData());
            else if (answer == QLatin1String("Enter"))
                coached.press(Qt::Key_Return);
            else if (answer == QLatin1String("Space"))
                coached.press(Qt::Key_Space);
            else
                QTest::keySequence(coached.table.window.get(), QKeySequence(answer));
            QTRY_COMPARE(coached.settled.size(), 1);
        }
        QCOMPARE(coached.settled.size(), 1);
        QTEST(coached.settled.first().isPlayed, "isPlayed");
        QTEST(coached.settled.first().warning, "warning");
        // The record notes how the question was answered.
        QCOMPARE(rows.size(), 1);
        QTEST(rows.first().coachQuestion, "warning");
        QTEST(coached.table.text("lblCredits"), "credits");
        QVERIFY(!coached.isBalloonShown());
        QVERIFY(!coached.table.isOpen("cmdPlay"));
    }

    // Keys in quick succession around the question, as a player who knows the table types
    // them: an access key clicks about 100 ms after the key, Enter and Space at once. Whatever
    // the order, the hand is settled once and the balance moves once for it. The hand is
    // Queen-Six-Three (Play is the mistake); from 5000, the deal leaves 4900, a kept Play 5100.
    void keyBurstsAroundTheQuestionSettleOnce_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<bool>("isQuestionOpen");
        // Alt+P's click comes after Enter has asked: it was pressed before the question, and is dropped.
        QTest::newRow("Alt+P, Enter") << QStringList{"Alt+P", "Enter"} << 0 << "4900" << true;
        QTest::newRow("Alt+P, Alt+P") << QStringList{"Alt+P", "Alt+P"} << 0 << "4900" << true;
        QTest::newRow("Enter, Enter") << QStringList{"Enter", "Enter"} << 1 << "4900" << false;
        QTest::newRow("Enter, Alt+P") << QStringList{"Enter", "Alt+P"} << 1 << "5100" << false;
        QTest::newRow("Enter, Alt+P, Alt+F") << QStringList{"Enter", "Alt+P", "Alt+F"} << 1 << "5100" << false;
        // An access key moves the focus to its button at once: the Enter after it presses that one.
        QTest::newRow("Enter, Alt+P, Enter") << QStringList{"Enter", "Alt+P", "Enter"} << 1 << "5100" << false;
        QTest::newRow("Alt+F, Alt+P, Enter") << QStringList{"Alt+F", "Alt+P", "Enter"} << 0 << "4900" << true;
        // The third key deals the next hand (the focus is on Deal after the fold); it waits.
        QTest::newRow("Enter, Enter, Enter") << QStringList{"Enter", "Enter", "Enter"} << 1 << "4800" << false;
        QTest::newRow("Space, Space, Space") << QStringList{"Space", "Space", "Space"} << 1 << "4800" << false;
        QTest::newRow("Alt+P, Enter, Alt+F, Enter, Alt+P")
            << QStringList{"Alt+P", "Enter", "Alt+F", "Enter", "Alt+P"} << 1 << "4900" << false;
    }

    void keyBurstsAroundTheQuestionSettleOnce()
    {
        QFETCH(QStringList, keys);
        CoachedTable coached(CoachMode::AsksBefore);
        coached.deal("Qh 6s 3d");
        coached.table.draw.deal("2s 4h 9d", "Ks Qh 2c"); // the next hand, should a key deal it
        QCOMPARE(QApplication::focusWidget(), coached.table.button("cmdPlay"));
        for (const QString& key : keys) {
            if (key == QLatin1String("Enter"))
                coached.press(Qt::Key_Return);
            else if (key == QLatin1String("Space"))
                coached.press(Qt::Key_Space);
            else
                QTest::keySequence(coached.table.window.get(), QKeySequence(key));
        }
        QTest::qWait(300); // long enough for every animated click to land
        QTEST(int(coached.settled.size()), "settled");
        QTEST(coached.table.text("lblCredits"), "credits");
        QTEST(coached.balloonText() == QLatin1String("Fold is better by 0.5. Play anyway? Press Play again to play, "
                                                     "or Fold.")
                  && coached.isBalloonShown(),
              "isQuestionOpen");
        for (const SettledHand& hand : coached.settled)
            QCOMPARE(hand.credits, hand.creditsAfterStakes + hand.lastWin);
    }

    // A double-click on the worse decision is one press too many: its second press does not
    // answer the question its first press opened, and the hand waits for an answer of its own.
    void aDoubleClickDoesNotAnswerItsOwnQuestion()
    {
        CoachedTable coached(CoachMode::AsksBefore);
        coached.deal("Qh 6s 3d");
        QPushButton* play = coached.table.button("cmdPlay");
        QTest::mouseClick(play, Qt::LeftButton);
        QTest::mouseDClick(play, Qt::LeftButton);
        QTest::mouseRelease(play, Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(coached.settled.isEmpty());
        QVERIFY(coached.isBalloonShown());
        coached.table.click("cmdPlay");
        QTRY_COMPARE(coached.settled.size(), 1);
        QCOMPARE(coached.settled.first().warning, DecisionWarning::Kept);
    }

    // The other settings never hold a hand, mistake or not.
    void onlyAskingHoldsAHand_data()
    {
        QTest::addColumn<CoachMode>("mode");
        QTest::newRow("off") << CoachMode::Off;
        QTest::newRow("notes after") << CoachMode::NotesAfter;
    }

    void onlyAskingHoldsAHand()
    {
        QFETCH(CoachMode, mode);
        CoachedTable coached(mode);
        coached.deal("Qh 6s 3d");
        coached.table.click("cmdPlay");
        QCOMPARE(coached.settled.size(), 1);
        QCOMPARE(coached.settled.first().warning, DecisionWarning::None);
    }
};

QTEST_MAIN(TestCoach)
#include "test_coach.moc"
