// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_harness.h"

#include "app/table_ledger.h"
#include "app/table_record.h"
#include "coach/coach.h"
#include "coach/coach_balloon.h"

#include <QAccessible>
#include <QAction>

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

// A table at Ante 100, Pair Plus 0, with the coach beside it and the coach mode as given.
struct CoachedTable
{
    explicit CoachedTable(bool isCoachModeOn = false)
    {
        if (isCoachModeOn)
            table.store.values.insert(MemorySettingsStore::path(storedKeys::gameApplication, storedKeys::coachSection,
                                                                storedKeys::coachEnabled),
                                      QStringLiteral("1"));
        table.store.setGame(storedKeys::balance, QStringLiteral("5000"));
        table.openFast();
        coach = new Coach(*table.window, table.window->news(), table.store, recordInto(told));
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
        QVERIFY(coached.coach->coachModeAction()->isCheckable());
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
        CoachedTable coached(true);
        QVERIFY(coached.coach->coachModeAction()->isChecked());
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
        QVERIFY(coached.coach->coachModeAction()->isChecked());
        QCOMPARE(coached.table.control<QComboBox>("cboPlaySounds")->currentText(), soundText);

        // Only the coach's own key was written, under its own section.
        QMap<QString, QString> expected = before;
        expected.insert(MemorySettingsStore::path(storedKeys::gameApplication, QStringLiteral("Coach"),
                                                  QStringLiteral("enabled")),
                        QStringLiteral("1"));
        QCOMPARE(coached.table.store.values, expected);
        coached.press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(coached.table.store.values.value(MemorySettingsStore::path(
                     storedKeys::gameApplication, QStringLiteral("Coach"), QStringLiteral("enabled"))),
                 QStringLiteral("0"));
    }

    // Switching coach mode says so in the balloon, read out, and the note goes again soon.
    void switchingCoachModeIsSaidBriefly()
    {
        CoachedTable coached;
        coached.press(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(coached.isBalloonShown());
        QCOMPARE(coached.balloonText(), QStringLiteral("Coach mode on"));
        QCOMPARE(coached.told.size(), 1);
        QCOMPARE(coached.told.last().name, QStringLiteral("Coach mode on"));
        QTRY_VERIFY_WITH_TIMEOUT(!coached.isBalloonShown(), 5000);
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
        QVERIFY(!coached.coach->coachModeAction()->isChecked());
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
        CoachedTable coached(true);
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
};

QTEST_MAIN(TestCoach)
#include "test_coach.moc"
