// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach.h"
#include "fit/spoken_language.h"
#include "fit/text_fit.h"
#include "game/table_harness.h"
#include "help/help_entry.h"
#include "platform/background_pool.h"
#include "practice/practice_entry.h"
#include "rules/rules_entry.h"
#include "session/session_watch.h"
#include "statistics/statistics_entry.h"
#include "support/modal.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

// The table's buttons that open a dialog of their own.
constexpr const char* dialogButtons[] = {"cmdAbout", "cmdReset"};

// The table and every feature beside it, wired as the game wires them, with no hand record.
struct Game
{
    explicit Game(const QString& language)
    {
        MainWindow& window = table.openFast();
        new Coach(window, window.news(), table.store);
        new RulesEntry(window, table.store);
        new SessionWatch(window, window.news(), table.store, {});
        statistics = std::make_unique<StatisticsEntry>(window, RecordFeed{});
        new PracticeEntry(window, {QString(), {}, {}, {}, window.chosenRules()});
        new HelpEntry(window, language,
                      {{QStringLiteral("settingsFile"), QStringLiteral("/home/player/.config/Trivela/Three Card Poker.ini")},
                       {QStringLiteral("recordFile"), QStringLiteral("/home/player/.local/share/Trivela/hand-record.sqlite")}});
    }

    Table table;
    std::unique_ptr<StatisticsEntry> statistics;
};

// Every text of every window the player can open, in the language in force, as lines of a
// report; TRIVELA_FIT_SHOTS names a folder for a picture of each window looked at.
class WindowWalk
{
public:
    explicit WindowWalk(QString language) : language(std::move(language)) {}

    // The window as it stands, then with each page of each of its tab widgets in front.
    void check(QWidget& window, const QString& moment)
    {
        settle();
        take(window, moment);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (tabs->window() != &window)
                continue;
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == shown || !tabs->isTabEnabled(page))
                    continue;
                tabs->setCurrentIndex(page);
                settle();
                take(window, moment + QLatin1Char('-') + QString::number(page));
            }
            tabs->setCurrentIndex(shown);
        }
    }

    // Runs open, which opens a window (modal or not), checks it and closes it.
    void checkOpened(QWidget& table, const std::function<void()>& open, const QString& moment)
    {
        const QSet<QWidget*> before = shownWindows();
        auto watch = std::make_unique<QObject>();
        whenModalOpens([this, moment](QWidget* dialog) {
            check(*dialog, moment);
            if (auto* modal = qobject_cast<QDialog*>(dialog))
                modal->reject();
            else
                dialog->close();
        }, nullptr, 5000, watch.get());
        open();
        watch.reset();
        for (QWidget* window : shownWindows() - before) {
            if (window == &table || !window->isVisible())
                continue;
            check(*window, moment);
            window->close();
        }
    }

    QStringList report;

private:
    static QSet<QWidget*> shownWindows()
    {
        QSet<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown.insert(window);
        return shown;
    }

    // The windows' background work (exact odds, reading the record) done, and laid out.
    static void settle()
    {
        backgroundPool().waitForDone(30'000);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    void take(QWidget& window, const QString& moment)
    {
        // In English every text stays exactly as written: no font made smaller to fit.
        if (language == QLatin1String("en")) {
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                const QString line = QStringLiteral("en (%1) %2 / %3: made smaller to fit in English")
                                         .arg(moment, window.objectName(), control->objectName());
                if (control->property("fittingTextFitted").toBool() && !report.contains(line))
                    report << line;
            }
        }
        for (const UnfitText& unfit : unfitTexts(window)) {
            const QString line = language + QStringLiteral(" (") + moment + QStringLiteral(") ") + describe(unfit);
            if (!report.contains(line))
                report << line;
        }
        const QString shots = qEnvironmentVariable("TRIVELA_FIT_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window.grab().save(QStringLiteral("%1/%2-%3x-%4.png")
                                   .arg(shots, language, QString::number(window.devicePixelRatio()), moment));
        }
    }

    QString language;
};

} // namespace

// Every text of the table and of the windows it opens fits its box: no caption clipped,
// elided, overlapping a neighbour or cut by its window, in each of the game's languages (with
// Qt's own buttons translated) and in a pseudo-translation in which every text is 40% longer.
// Run at 100% and at 200% on a 1600 x 1200 screen. The windows are found as the player finds
// them: the entries of the felt's menu that open one, and the table's own dialog buttons.
class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsBox_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es", "pseudo"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyTextFitsItsBox()
    {
        QFETCH(QString, language);
        const SpokenLanguage spoken(language);
        QVERIFY2(spoken.missing.isEmpty(), qPrintable(spoken.missing.join(QLatin1Char(' '))));
        Game game(language);
        MainWindow& table = *game.table.window;
        WindowWalk walk(language);

        walk.check(table, QStringLiteral("table"));
        QMenu menu;
        menu.addActions(table.actions());
        walk.checkOpened(table, [&] { menu.popup(table.mapToGlobal(QPoint(300, 300))); }, QStringLiteral("menu"));
        menu.close();
        for (QAction* action : table.actions()) {
            if (action->objectName().startsWith(QLatin1String("open")))
                walk.checkOpened(table, [action] { action->trigger(); }, action->objectName());
        }
        for (const char* name : dialogButtons) {
            QPushButton* button = game.table.button(name);
            walk.checkOpened(table, [button] { button->click(); }, QLatin1String(name));
        }
        // A hand in play, then settled: the stakes, the results and the read-outs.
        game.table.draw.deal("As Ks Qs", "2c 3d 5h");
        game.table.click("cmdDeal");
        walk.check(table, QStringLiteral("decision"));
        game.table.click("cmdPlay");
        walk.check(table, QStringLiteral("settled"));

        for (const QString& line : walk.report)
            qInfo().noquote() << line;
        QVERIFY2(walk.report.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit their boxes").arg(walk.report.size())));
    }
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
