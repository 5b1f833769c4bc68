// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach.h"
#include "fit/fit_game.h"
#include "fit/spoken_language.h"
#include "fit/window_walk.h"
#include "session/session_watch.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

namespace {

// What the fitting of fixed boxes could not fit, painted texts included ("trivela.fit").
QStringList unfitLogged;
QtMessageHandler passOn = nullptr;

void noteUnfit(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("trivela.fit"))
        unfitLogged << message;
    passOn(type, context, message);
}

// A stored value under the game's own sections.
void store(MemorySettingsStore& settings, const QString& section, const QString& key, const QString& value)
{
    settings.values.insert(MemorySettingsStore::path(storedKeys::gameApplication, section, key), value);
}

// The coach's balloon with each thing it says: the mode just chosen, a hint, the question
// before a mistake (to play, then to fold) and the note after one. The longest hand names
// are a pair with its kicker and a folded hand, which names its cards as well.
void checkCoachBalloon(WindowWalk& walk, const QString& language)
{
    FitGame game(language, false, [](MemorySettingsStore& settings) {
        store(settings, storedKeys::coachSection, storedKeys::coachEnabled, QStringLiteral("1"));
        store(settings, storedKeys::coachSection, storedKeys::coachAsks, QStringLiteral("1"));
    });
    MainWindow& table = game.window();
    game.table.draw.deal("2c 3d 5h", "Ac Kd 3s");
    game.table.click("cmdDeal");
    settle();
    game.coach->hintAction()->trigger();
    walk.check(table, QStringLiteral("coach-hint"));
    game.table.click("cmdPlay");
    walk.check(table, QStringLiteral("coach-asks-play"));
    game.table.click("cmdFold");
    game.table.draw.deal("7d 7c Qh", "Ac Kd 3s");
    game.table.click("cmdDeal");
    settle();
    game.table.click("cmdFold");
    walk.check(table, QStringLiteral("coach-asks-fold"));
    game.table.click("cmdPlay");
    game.coach->setMode(CoachMode::NotesAfter);
    walk.check(table, QStringLiteral("coach-mode"));
    game.table.draw.deal("7d 7c Qh", "Ac Kd 3s");
    game.table.click("cmdDeal");
    settle();
    game.table.click("cmdFold");
    walk.check(table, QStringLiteral("coach-note-fold"));
}

// The messages the table shows: a damaged stored balance at start-up, the credit limit (and
// Reset Balance after it), a balance typed wrong, a Cash Out that could not be kept, the
// reality check and the loss limit's question; and the Rules window's own message of wrong entries.
void checkMessages(WindowWalk& walk, const QString& language)
{
    std::unique_ptr<FitGame> game;
    QWidget none;
    walk.checkOpened(none, [&] {
        game = std::make_unique<FitGame>(language, false, [](MemorySettingsStore& settings) {
            settings.setGame(storedKeys::balance, QStringLiteral("12x"));
        });
    }, QStringLiteral("startUpNotice"));
    game = std::make_unique<FitGame>(language, false, [](MemorySettingsStore& settings) {
        settings.setGame(storedKeys::balance, QStringLiteral("-20001"));
    });
    walk.checkOpened(game->window(), [&] { game->table.click("cmdDeal"); }, QStringLiteral("creditLimit"));
    walk.checkOpened(game->window(), [&] { game->table.click("cmdReset"); }, QStringLiteral("cmdReset"),
                     QStringLiteral("frmResetBalance"), [](QWidget& dialog) {
                         dialog.findChild<QLineEdit*>(QStringLiteral("txtCreds"))->setText(QStringLiteral("many"));
                         QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
                     });

    // The Rules window with every entry wrong says so under the fields, and grows for it.
    QAction* rules = game->window().findChild<QAction*>(QStringLiteral("openRules"));
    walk.checkOpened(game->window(), [rules] { rules->trigger(); }, QStringLiteral("openRules"),
                     QStringLiteral("rulesDialog"), [&walk](QWidget& dialog) {
                         for (const char* entry : {"anteBonus", "pairPlus", "miniRoyal"})
                             dialog.findChild<QLineEdit*>(QLatin1String(entry))->setText(QStringLiteral("x"));
                         walk.check(dialog, QStringLiteral("rules-wrong-entries"));
                     });

    game = std::make_unique<FitGame>(language, false, [](MemorySettingsStore& settings) {
        settings.refuseWrites(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::balance);
    });
    walk.checkOpened(game->window(), [&] { game->table.click("cmdCashOut"); }, QStringLiteral("cashOutNotKept"));

    game = std::make_unique<FitGame>(language, false, [](MemorySettingsStore& settings) {
        store(settings, storedKeys::sessionSection, storedKeys::realityCheckMinutes, QStringLiteral("30"));
        store(settings, storedKeys::sessionSection, storedKeys::lossLimit, QStringLiteral("5"));
    });
    game->sessionClockMs = 31 * 60'000;
    walk.checkOpened(game->window(), [&] { game->session->checkReality(); }, QStringLiteral("realityCheck"));
    game->table.draw.deal("2c 3d 5h", "Ac Kd 3s");
    game->table.click("cmdDeal");
    settle();
    game->table.click("cmdFold");
    walk.checkOpened(game->window(), [&] { game->table.click("cmdDeal"); }, QStringLiteral("lossLimit"));
}

} // namespace

// Every text of the table and of the windows it opens fits its box: no caption clipped,
// elided, overlapping a neighbour or cut by its window, in each of the game's languages (with
// Qt's own buttons translated) and in a pseudo-translation in which every text is 40% longer.
// Run at 100% and at 200% on a 1600 x 1200 screen. The windows are found as the player finds
// them: the entries of the felt's menu that open one, and the table's own dialog buttons; the
// table's tooltips, the coach's balloon and the table's messages are checked with them.
class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("hasRecord");
        for (const char* language : {"en", "de", "fr", "es", "pseudo"}) {
            QTest::addRow("%s, no record", language) << QString::fromLatin1(language) << false;
            QTest::addRow("%s, a record", language) << QString::fromLatin1(language) << true;
        }
    }

    void everyTextFitsItsBox()
    {
        QFETCH(QString, language);
        QFETCH(bool, hasRecord);
        // Under a sanitizer (scripts/sanitize sets TCP_SANITIZED) a walk takes minutes: the
        // pseudo-translation, the longest texts, walks every window once with and once without
        // a record; the languages themselves are checked by the unsanitized run.
        if (qEnvironmentVariableIsSet("TCP_SANITIZED") && language != QLatin1String("pseudo"))
            QSKIP("under a sanitizer only the pseudo-translation walks the windows");
        unfitLogged.clear();
        passOn = qInstallMessageHandler(noteUnfit);
        const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
        const SpokenLanguage spoken(language);
        QVERIFY2(spoken.missing.isEmpty(), qPrintable(spoken.missing.join(QLatin1Char(' '))));
        FitGame game(language, hasRecord);
        QVERIFY(!hasRecord || !game.recordPath.isEmpty());
        MainWindow& table = game.window();
        WindowWalk walk(language, language + (hasRecord ? QStringLiteral("-record") : QString()));

        walk.check(table, QStringLiteral("table"));
        walk.checkToolTips(table, QStringLiteral("table"));
        checkEveryWindow(walk, game);
        // A hand in play, then settled: the stakes, the results and the read-outs.
        game.table.draw.deal("As Ks Qs", "2c 3d 5h");
        game.table.click("cmdDeal");
        walk.check(table, QStringLiteral("decision"));
        game.table.click("cmdPlay");
        walk.check(table, QStringLiteral("settled"));
        // What the table says in a balloon or a message does not hang on the record.
        if (!hasRecord) {
            checkCoachBalloon(walk, language);
            checkMessages(walk, language);
        }

        for (const QString& logged : unfitLogged)
            walk.report << language + QStringLiteral(" (logged) ") + logged;
        walk.log();
        QVERIFY2(walk.report.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit their boxes").arg(walk.report.size())));
    }
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
