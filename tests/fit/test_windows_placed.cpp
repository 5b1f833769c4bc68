// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/fit_game.h"
#include "fit/spoken_language.h"
#include "fit/window_walk.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Where a window manager puts a new table: at the screen's top-left corner, or in its middle.
QList<QPoint> tablePlaces(const QScreen& screen, QSize table)
{
    const QRect room = screen.availableGeometry();
    return {room.topLeft(), room.center() - QPoint(table.width() / 2, table.height() / 2)};
}

} // namespace

// Every window the table opens fits its texts where and as large as it opens beside the table
// on the screens players have (placed_screens.json: 1024 x 768, 1366 x 768 and 1920 x 1080 at
// 100%, and at 200% with the same room, as well as 1280 x 800 at 200%), in each of the game's
// languages and in the pseudo-translation. A window the screen leaves too little room for lays
// itself out: it wraps, scrolls or grows within the screen, and lies wholly on it.
class TestWindowsPlaced : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::screens().size() > 1, "run with placed_screens.json");
    }

    void everyWindowFitsWherePlaced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        for (const char* language : {"en", "de", "fr", "es", "pseudo"}) {
            for (const QScreen* screen : QGuiApplication::screens())
                QTest::addRow("%s, %s", language, qPrintable(screen->name()))
                    << QString::fromLatin1(language) << screen->name();
        }
    }

    void everyWindowFitsWherePlaced()
    {
        QFETCH(QString, language);
        QFETCH(QString, screen);
        const SpokenLanguage spoken(language);
        QVERIFY2(spoken.missing.isEmpty(), qPrintable(spoken.missing.join(QLatin1Char(' '))));
        QScreen* where = screenNamed(screen);
        QVERIFY(where);
        qsizetype unfit = 0;
        const QList<QPoint> places = tablePlaces(*where, QSize(600, 548));
        for (int place = 0; place < places.size(); ++place) {
            // Each window is placed beside the table the first time it opens: a new game for
            // each place of the table.
            FitGame game(language, true);
            MainWindow& table = game.window();
            table.move(places[place]);
            QTRY_COMPARE(table.screen(), where);
            settle();
            WindowWalk walk(language, QStringLiteral("%1-%2-%3").arg(language, screen).arg(place));
            checkEveryWindow(walk, game);
            walk.log();
            unfit += walk.report.size();
        }
        QVERIFY2(unfit == 0, qPrintable(QStringLiteral("%1 texts do not fit their boxes").arg(unfit)));
    }
};

QTEST_MAIN(TestWindowsPlaced)
#include "test_windows_placed.moc"
