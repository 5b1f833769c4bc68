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
#include "support/record_file.h"
#include "support/record_script.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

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

// The table's buttons that open a dialog of their own.
constexpr const char* dialogButtons[] = {"cmdAbout", "cmdReset"};

// A few hands of a record, for the windows that read it.
std::vector<RecordRow> someHands()
{
    RecordScript script(1000);
    script.startUp(1000)
        .play(10, 5, "5s 6h 7d", "9s 9h 2c")
        .fold(10, 0, "2s 5h 9d", "Ac Kd 3s")
        .play(100, 100, "Qs Qh Qd", "Ah 7c 2d")
        .play(10, 10, "Qs 9h 4d", "Ah 7c 2d");
    return script.rows;
}

// The table and every feature beside it, wired as the game wires them; Statistics reads a
// record of a few hands, or none.
struct Game
{
    Game(const QString& language, bool hasRecord)
    {
        if (hasRecord)
            recordPath = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), someHands());
        MainWindow& window = table.openFast();
        new Coach(window, window.news(), table.store);
        new RulesEntry(window, table.store);
        new SessionWatch(window, window.news(), table.store, {});
        statistics = std::make_unique<StatisticsEntry>(
            window, RecordFeed{[this] { return recordPath; }, [] { return std::int64_t{1}; }});
        new PracticeEntry(window, {QString(), {}, {}, {}, window.chosenRules()});
        new HelpEntry(window, language,
                      {{QStringLiteral("settingsFile"), QStringLiteral("/home/player/.config/Trivela/Three Card Poker.ini")},
                       {QStringLiteral("recordFile"), QStringLiteral("/home/player/.local/share/Trivela/hand-record.sqlite")}});
    }

    QTemporaryDir folder;
    QString recordPath;
    Table table;
    std::unique_ptr<StatisticsEntry> statistics;
};

// Every text of every window the player can open, in the language in force, as lines of a
// report; TRIVELA_FIT_SHOTS names a folder for a picture of each window looked at.
class WindowWalk
{
public:
    WindowWalk(QString language, QString label) : language(std::move(language)), label(std::move(label)) {}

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
    QStringList smaller;

private:
    static QString windowName(const QWidget& window)
    {
        return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
    }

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
        // In English every text stays exactly as written: no font made smaller to fit. In the
        // other languages a smaller font is told, for the translators to weigh a shorter word.
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->property("fittingTextFitted").toBool() || control->window() != &window)
                continue;
            const QString line = QStringLiteral("%1 (%2) %3 / %4: set in %5 pt to fit")
                                     .arg(label, moment, windowName(window), control->objectName())
                                     .arg(control->font().pointSizeF());
            if (language == QLatin1String("en") && !report.contains(line))
                report << line;
            else if (!smaller.contains(line))
                smaller << line;
        }
        for (const UnfitText& unfit : unfitTexts(window)) {
            const QString line = label + QStringLiteral(" (") + moment + QStringLiteral(") ") + describe(unfit);
            if (!report.contains(line))
                report << line;
        }
        const QString shots = qEnvironmentVariable("TRIVELA_FIT_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window.grab().save(QStringLiteral("%1/%2-%3x-%4.png")
                                   .arg(shots, label, QString::number(window.devicePixelRatio()), moment));
        }
    }

    QString language;
    QString label; // the language and what the game holds, for the report and the pictures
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
        Game game(language, hasRecord);
        QVERIFY(!hasRecord || !game.recordPath.isEmpty());
        MainWindow& table = *game.table.window;
        WindowWalk walk(language, language + (hasRecord ? QStringLiteral("-record") : QString()));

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

        for (const QString& logged : unfitLogged)
            walk.report << language + QStringLiteral(" (logged) ") + logged;
        for (const QString& line : walk.smaller)
            qInfo().noquote() << line;
        for (const QString& line : walk.report)
            qInfo().noquote() << line;
        QVERIFY2(walk.report.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit their boxes").arg(walk.report.size())));
    }
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
