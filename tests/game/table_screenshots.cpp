// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Renders the game table at chosen moments of play to PNG files, for people to look at:
//   table_screenshots <output folder>
#include "table_harness.h"

#include "coach/coach.h"
#include "language/language_choice.h"
#include "language/translators.h"
#include "session/session_dialog.h"
#include "session/session_watch.h"
#include "support/modal.h"
#include "support/screenshot_file.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {
bool save(Table& table, const QString& folder, const char* name)
{
    return saveScreenshot(table.window->grab().toImage(), folder, name);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The system's language (LANGUAGE, LC_ALL, LANG), as the game would speak it.
    speakLanguage(app, chooseLanguage(QString(), systemLanguageEnvironment()));
    if (argc != 2) {
        std::fprintf(stderr, "usage: table_screenshots <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QDir::setCurrent(builtAssetFolder());

    Table table(QStringLiteral("1000"), QStringLiteral("1"));
    table.openFast();
    bool isSaved = save(table, folder, "1-start-up");

    table.setAnte(10);
    table.draw.deal("5s 6h 7d", "9s 9h 2c");
    table.click("cmdDeal");
    isSaved = save(table, folder, "2-dealt") && isSaved;
    table.click("cmdPlay");
    isSaved = save(table, folder, "3-won-with-bonus") && isSaved;

    table.draw.deal("Ks 8h 3d", "Jc 7d 4s");
    table.click("cmdDeal");
    table.click("cmdPlay");
    isSaved = save(table, folder, "4-dealer-did-not-qualify") && isSaved;

    // The coach's balloon: a hint while Play and Fold wait, then the cost of a fold too many.
    auto* coach = new Coach(*table.window, table.window->news(), table.store);
    coach->setMode(CoachMode::NotesAfter);
    table.draw.deal("Qh 6s 4d", "Jc 7d 4s");
    table.click("cmdDeal");
    coach->hintAction()->trigger();
    isSaved = save(table, folder, "6-coach-hint") && isSaved;
    table.click("cmdFold");
    isSaved = save(table, folder, "7-coach-after-a-fold") && isSaved;

    // The coach that asks before a mistake: Play pressed on Queen-Six-Three waits for an answer.
    table.window->checkDecisionsWith(coach->decisionCheck());
    coach->setMode(CoachMode::AsksBefore);
    table.draw.deal("Qh 6s 3d", "Jc 7d 4s");
    table.click("cmdDeal");
    table.click("cmdPlay");
    isSaved = save(table, folder, "8-coach-asks-before-a-mistake") && isSaved;
    table.click("cmdFold");

    // The session: its dialog, the figures first, and the reality check between hands.
    qint64 nowMs = 0;
    auto* session = new SessionWatch(*table.window, table.window->news(), table.store, {[&nowMs] { return nowMs; }});
    table.draw.deal("5s 6h 7d", "9s 9h 2c");
    table.click("cmdDeal");
    table.click("cmdPlay");
    nowMs = 83 * 60'000;
    SessionSettings chosen;
    chosen.realityCheckMinutes = 60;
    chosen.lossLimit = 500;
    chosen.isShownInTitle = true;
    {
        SessionDialog dialog(session->figuresText(), chosen, table.window.get());
        dialog.show();
        QTest::qWait(50);
        isSaved = saveScreenshot(dialog.grab().toImage(), folder, "9-session-dialog") && isSaved;
    }
    session->apply(chosen);
    QObject::connect(session, &SessionWatch::realityCheckShown, session, [&](QMessageBox* box) {
        QTest::qWait(50);
        isSaved = saveScreenshot(box->grab().toImage(), folder, "10-reality-check") && isSaved;
        box->close();
    });
    nowMs += 60 * 60'000;
    session->checkReality();

    Table failed(QStringLiteral("not a number"), QString());
    // The table says which stored value it could not use; the picture is of the table after.
    whenModalOpens([](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            message->button(QMessageBox::Ok)->click();
    });
    failed.open();
    QTest::qWait(100);
    isSaved = save(failed, folder, "5-failed-start-up") && isSaved;
    return isSaved ? 0 : 1;
}
