// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Times the first deal after a window beside the table starts reading the hand record, on the
// game put together as main() puts it, with real key presses:
//   tcp-bench-beside-table statistics|mistakes <record file> [settle seconds]
// The record file is used in place (a link to it stands where the game looks). The table
// opens and waits until the record is open and the settle time has passed (10 s by default);
// then Ctrl+T opens Statistics, or Ctrl+P opens Practice and My mistakes is picked, and at
// once a Deal click is timed from the click until the three player faces are painted, with no
// dealing pause. Sounds are off. Prints one line: window=... deal_ms=...
// Run it on a long record and on an empty one, in turn, for the comparison.
#include "app/table_record.h"
#include "game/main_window.h"
#include "platform/ini_settings_store.h"
#include "practice/practice_entry.h"
#include "record/hand_record.h"
#include "record/record_location.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"
#include "statistics/statistics_entry.h"
#include "stopwatch.h"
#include "timed_table_settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "tcp-bench-beside-table: %s\n", why);
    std::exit(1);
}

template <typename Control = QWidget>
Control* control(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        fail("a control is missing");
    return found;
}

void waitFor(const std::function<bool()>& isDone, int milliseconds, const char* what)
{
    QElapsedTimer waited;
    waited.start();
    while (!isDone()) {
        if (waited.elapsed() > milliseconds)
            fail(what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void settle(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Counts the paints of the player's three card boxes, to show that each face was painted.
class FacePaints : public QObject
{
public:
    explicit FacePaints(QWidget& table)
    {
        for (int i = 0; i < 3; ++i) {
            boxes[std::size_t(i)] = control<QLabel>(table, qPrintable(QStringLiteral("playerHand%1").arg(i)));
            boxes[std::size_t(i)]->installEventFilter(this);
        }
    }
    bool isEveryFacePainted() const { return std::all_of(painted.begin(), painted.end(), [](bool is) { return is; }); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto box = std::find(boxes.begin(), boxes.end(), watched);
        if (event->type() == QEvent::Paint && box != boxes.end())
            painted[std::size_t(box - boxes.begin())] = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::array<QLabel*, 3> boxes{};
    std::array<bool, 3> painted{};
};
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        fail("usage: tcp-bench-beside-table statistics|mistakes <record file> [settle seconds]");
    const QString window = QString::fromLocal8Bit(argv[1]);
    const QString recordFile = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const int settleMs = (argc > 3 ? std::atoi(argv[3]) : 10) * 1000;
    QTemporaryDir settingsFolder;
    QTemporaryDir dataFolder;
    if (!settingsFolder.isValid() || !dataFolder.isValid())
        fail("no temporary folders");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));

    QApplication app(argc, argv);
    const QString linked = handRecordFilePath();
    if (!QDir().mkpath(QFileInfo(linked).path()) || !QFile::link(recordFile, linked))
        fail("the record cannot be linked where the game looks for it");
    IniSettingsStore settings;
    if (!storeTimedTableSettings(settings))
        fail("the settings for the timed table cannot be written");

    // As main() puts the game together.
    MainWindow table(settings, [&settings] { return createSoundManager(settings); });
    const std::unique_ptr<HandRecord> record = recordTheTable(table);
    StatisticsEntry statistics(table, {[&record] { return record->isOn() ? record->location() : QString(); },
                                       [&record] { return record->firstIdOfThisRun(); }});
    QObject::connect(record.get(), &HandRecord::rowAdded, &statistics, &StatisticsEntry::addRow);
    QObject::connect(record.get(), &HandRecord::opened, &statistics, &StatisticsEntry::reload);
    auto* practice = new PracticeEntry(table, {handRecordFilePath(), {}, {}, {}, table.chosenRules()});
    table.show();
    table.activateWindow(); // there may be no window manager to do it
    if (!QTest::qWaitForWindowActive(&table))
        fail("the table never became active");
    waitFor([&record] { return record->isOn(); }, 120000, "the record never opened");
    auto* speed = control<QPushButton>(table, "cmdSpeed");
    speed->click();
    if (speed->text() != QStringLiteral("Speed >>>"))
        fail("the speed button did not reach the shortest pause");
    settle(settleMs);

    if (window == u"statistics") {
        QTest::keyClick(&table, Qt::Key_T, Qt::ControlModifier);
        if (statistics.window() == nullptr)
            fail("Ctrl+T opened no Statistics window");
    } else if (window == u"mistakes") {
        QTest::keyClick(&table, Qt::Key_P, Qt::ControlModifier);
        if (practice->window() == nullptr)
            fail("Ctrl+P opened no Practice window");
        practice->window()->activateWindow(); // there may be no window manager to do it
        if (!QTest::qWaitForWindowActive(practice->window()))
            fail("the Practice window never became active");
        // What Alt+M does: pick My mistakes, whose reading starts at once.
        practice->window()->chooseSource(practice::DrillSource::MyMistakes);
    } else {
        fail("the window is statistics or mistakes");
    }
    FacePaints faces(table);
    auto* deal = control<QPushButton>(table, "cmdDeal");
    const double dealMs = millisecondsOf([deal] { deal->click(); });
    if (!control<QPushButton>(table, "cmdFold")->isEnabled())
        fail("the Deal click did not deal");
    if (!faces.isEveryFacePainted())
        fail("the Deal click did not paint the three player cards");
    std::printf("window=%s record=%s deal_ms=%.1f\n", qPrintable(window), qPrintable(recordFile), dealMs);
    return 0;
}
