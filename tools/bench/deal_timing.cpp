// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Times Deal clicks on the real game table with no dealing pause: from the click until the
// click handler returns, which is when the three player faces have been painted. Each hand is
// then folded. Sounds are off (level 0 stored before start-up) and the balance is large, so
// the credit limit never stops a deal. Usage: tcp-bench-deal [hands]; prints
//   hands=<n> median_ms=... p95_ms=... mean_ms=... min_ms=... max_ms=...
// for the Deal clicks, then the hand record's cost, measured in the same run: the Fold click
// (which settles the hand, and stores it when the record is on) with the record off and on,
// hand by hand in turn, and the record's own part of it (storing one row):
//   record=off hands=<n> median_ms=... ...
//   record=on hands=<n> median_ms=... ...
//   record_write hands=<n> median_ms=... ...
#include "app/table_ledger.h"
#include "app/table_record.h"
#include "game/main_window.h"
#include "platform/ini_settings_store.h"
#include "record/hand_record.h"
#include "record/record_location.h"
#include "record/sqlite_record_store.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"
#include "stopwatch.h"
#include "timed_table_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {
constexpr int warmUpHands = 20;

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "tcp-bench-deal: %s\n", why);
    std::exit(1);
}

// Counts the paints of the player's three card boxes, to show that each face was painted.
class FacePaints : public QObject
{
public:
    explicit FacePaints(const std::array<QLabel*, 3>& boxes)
        : boxes(boxes)
    {
        for (QLabel* box : boxes)
            box->installEventFilter(this);
    }

    void clear() { counts.fill(0); }
    bool isEveryFacePainted() const
    {
        return std::all_of(counts.begin(), counts.end(), [](int count) { return count > 0; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto box = std::find(boxes.begin(), boxes.end(), watched);
            if (box != boxes.end())
                ++counts[static_cast<std::size_t>(box - boxes.begin())];
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::array<QLabel*, 3> boxes;
    std::array<int, 3> counts{};
};

template <typename Control>
Control* control(QWidget& table, const char* name)
{
    auto* found = table.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        fail("a control is missing from the table");
    return found;
}

void waitUntilExposed(QWidget& table)
{
    QElapsedTimer waited;
    waited.start();
    while (table.windowHandle() == nullptr || !table.windowHandle()->isExposed()) {
        if (waited.elapsed() > 10000)
            fail("the table was never shown");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
}

struct Table
{
    QPushButton* deal;
    QPushButton* fold;
    FacePaints& faces;
};

// One hand: the Deal click timed, then a fold and the events it left; the fold is timed too.
std::pair<double, double> timedHand(const Table& table)
{
    table.faces.clear();
    const double deal = millisecondsOf([&table] { table.deal->click(); });
    if (!table.fold->isEnabled() || !table.faces.isEveryFacePainted())
        fail("a Deal click did not deal and paint the three player cards");
    const double fold = millisecondsOf([&table] { table.fold->click(); });
    QCoreApplication::processEvents();
    return {deal, fold};
}

void printFigures(const char* label, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    // Nearest rank: the smallest time that at least 95% of the deals did not exceed.
    const auto p95 = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n))) - 1;
    const double middle = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(n);
    std::printf("%shands=%zu median_ms=%.3f p95_ms=%.3f mean_ms=%.3f min_ms=%.3f max_ms=%.3f\n",
                label, n, middle, times[p95], mean, times.front(), times.back());
}
} // namespace

int main(int argc, char* argv[])
{
    const int hands = argc > 1 ? std::atoi(argv[1]) : 500;
    if (hands < 1)
        fail("the number of hands must be 1 or more");
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid())
        fail("no temporary folder for the settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    // The record goes to a throw-away data folder on the same disk as the real one would.
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid())
        fail("no temporary folder for the hand record");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));

    QApplication app(argc, argv);
    IniSettingsStore settings;
    if (!storeTimedTableSettings(settings))
        fail("the settings for the timed table cannot be written");
    MainWindow window(settings, [&settings] { return createSoundManager(settings); });
    window.show();
    waitUntilExposed(window);

    // From the start-up's 200 ms, one click leaves no pause.
    auto* speed = control<QPushButton>(window, "cmdSpeed");
    speed->click();
    if (speed->text() != QStringLiteral("Speed >>>"))
        fail("the speed button did not reach the shortest pause");

    FacePaints faces({control<QLabel>(window, "playerHand0"),
                      control<QLabel>(window, "playerHand1"),
                      control<QLabel>(window, "playerHand2")});
    const Table table{control<QPushButton>(window, "cmdDeal"),
                      control<QPushButton>(window, "cmdFold"), faces};
    HandRecord record(std::make_unique<SqliteRecordStore>(handRecordFilePath()),
                      [](const QString& message) { fail(qPrintable(message)); });
    record.open();
    // The file is checked on a worker; the timing starts once it is open.
    QElapsedTimer waited;
    waited.start();
    while (!record.isOn() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::vector<double> writes;
    bool isRecordOn = false;
    QObject::connect(&keepTheBooks(window.news(), record), &TableLedger::rowMade, &record, [&](const RecordRow& row) {
        if (isRecordOn)
            writes.push_back(millisecondsOf([&] { record.add(row); }));
    });

    for (int hand = 0; hand < warmUpHands; ++hand) {
        isRecordOn = hand % 2 == 0;
        timedHand(table);
    }
    writes.clear();
    std::vector<double> deals;
    std::array<std::vector<double>, 2> folds; // record off, on
    for (int hand = 0; hand < hands; ++hand) {
        isRecordOn = hand % 2 == 1;
        const auto [deal, fold] = timedHand(table);
        deals.push_back(deal);
        folds[isRecordOn ? 1 : 0].push_back(fold);
    }
    if (!record.isOn() || writes.empty())
        fail("the hand record stored nothing");
    printFigures("", std::move(deals));
    printFigures("record=off ", std::move(folds[0]));
    printFigures("record=on ", std::move(folds[1]));
    printFigures("record_write ", std::move(writes));
    return 0;
}
