// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// How long one step of the table's zoom takes: from the key's command to the table painted at
// its new size (every place laid out again, every picture picked for it, the window painted),
// with a hand's cards on show. The zoom goes back between steps, untimed. The pictures of the
// sizes last zoomed between are kept, so each step after the first finds them.
#include "game/main_window.h"
#include "platform/ini_settings_store.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"
#include "timed_table_settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
MainWindow* table = nullptr;

// The zoom and the paint after it, as the player waits for them.
double secondsToZoom(int percent)
{
    QElapsedTimer clock;
    clock.start();
    table->zoomTo(percent);
    table->repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void zoomStep(benchmark::State& state, int from, int to)
{
    secondsToZoom(from);
    for (auto _ : state) {
        state.SetIterationTime(secondsToZoom(to));
        secondsToZoom(from);
        // The 52 faces are read again on worker threads after each step: a player's next step
        // comes later than they take.
        QThread::msleep(400);
        QCoreApplication::processEvents();
    }
}

void zoom100To200(benchmark::State& state)
{
    zoomStep(state, 100, 200);
}
BENCHMARK(zoom100To200)->UseManualTime()->Unit(benchmark::kMillisecond);

void zoom200To100(benchmark::State& state)
{
    zoomStep(state, 200, 100);
}
BENCHMARK(zoom200To100)->UseManualTime()->Unit(benchmark::kMillisecond);

void zoom250To300(benchmark::State& state)
{
    zoomStep(state, 250, 300);
}
BENCHMARK(zoom250To300)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    IniSettingsStore settings;
    if (!configHome.isValid() || !storeTimedTableSettings(settings)) {
        std::fprintf(stderr, "tcp_zoom_bench: cannot store the table's settings\n");
        return 1;
    }
    MainWindow window(settings, [&settings] { return createSoundManager(settings); });
    table = &window;
    window.show();
    // A hand on the table: its six cards face up after the showdown.
    window.findChild<QPushButton*>(QStringLiteral("cmdSpeed"))->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdDeal"))->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdPlay"))->click();
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
