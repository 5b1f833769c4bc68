// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// How long the Rules dialog takes to show the exact figures of rules the player has just
// entered, and the UI thread's longest block meanwhile (a 5 ms heartbeat timer): the figures
// are worked out on the background pool while the dialog stays live.
#include "play/rule_set_text.h"
#include "rules/rules_dialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {
// The UI thread's longest wait between two ticks of a 5 ms timer, less the 5 ms.
class Heartbeat
{
public:
    Heartbeat()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { longest = std::max(longest, clock.restart() - 5); });
        clock.start();
        timer.start();
    }
    qint64 longestBlockMs() const { return longest; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

// Runs the event loop until the dialog shows the figures of the rules entered.
double secondsUntilShown(const RulesDialog& dialog, const QElapsedTimer& clock)
{
    while (!dialog.rules() || !dialog.areFiguresShownFor(*dialog.rules())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (clock.elapsed() > 60000) {
            std::fprintf(stderr, "the figures never showed\n");
            std::exit(1);
        }
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// A Pair Plus table typed in an open dialog, whose hand classes were counted at its opening:
// what the player waits for at each change.
void figuresOfTypedRules(benchmark::State& state)
{
    RulesDialog dialog(RuleSet{});
    dialog.show();
    QElapsedTimer opening;
    opening.start();
    secondsUntilShown(dialog, opening);
    auto* pairPlus = dialog.findChild<QLineEdit*>(QStringLiteral("pairPlus"));
    const std::array<const char*, 4> tables{"40-30-6-4-1", "35-25-6-4-1", "40-25-6-4-1", "40-30-6-3-1"};
    std::size_t next = 0;
    Heartbeat heartbeat;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        pairPlus->setText(QString::fromLatin1(tables[next]));
        state.SetIterationTime(secondsUntilShown(dialog, clock));
        next = (next + 1) % tables.size();
    }
    state.counters["longest_ui_block_ms"] = static_cast<double>(heartbeat.longestBlockMs());
}
BENCHMARK(figuresOfTypedRules)->UseManualTime()->Unit(benchmark::kMillisecond);

// The dialog opened (Ctrl+R) to its first figures: the hand classes counted, then the rules
// in force worked out.
void figuresOfANewDialog(benchmark::State& state)
{
    Heartbeat heartbeat;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        RulesDialog dialog(namedRules(NamedRules::Casino));
        dialog.show();
        state.SetIterationTime(secondsUntilShown(dialog, clock));
    }
    state.counters["longest_ui_block_ms"] = static_cast<double>(heartbeat.longestBlockMs());
}
BENCHMARK(figuresOfANewDialog)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
