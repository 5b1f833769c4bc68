// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak.h"

#include "app/application_setup.h"

#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>

namespace {
QtMessageHandler standardHandler = nullptr;

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the process holds now, rather than at its peak: the peak also counts what the soak's
// own end-of-run checks read (the whole record) and says nothing about growth.
struct MemoryNow
{
    long heapBytes = 0; // handed out by malloc and not yet freed
    long residentKiB = 0;
};

MemoryNow memoryNow()
{
    const struct mallinfo2 info = mallinfo2();
    MemoryNow now;
    now.heapBytes = long(info.uordblks + info.hblkhd);
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    now.residentKiB = resident * (sysconf(_SC_PAGESIZE) / 1024);
    return now;
}

// Every message box on the offscreen screen warns that the screen cannot size windows to
// their hints: noise in a run that opens hundreds of them.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QStringLiteral("propagateSizeHints")))
        standardHandler(type, context, text);
}
} // namespace

// The long soak: tcp-soak [hands [seed]], a million hands by default. Prints its progress
// with the hands played per second, and the first failed check with the seed and the hand
// that repeat it.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(dropSizeHintWarnings);
    const QApplication application(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();
    const long hands = arguments.size() > 1 ? arguments[1].toLong() : 1000000;
    const std::uint64_t seed = arguments.size() > 2 ? arguments[2].toULongLong() : std::random_device{}();
    std::printf("soak of %ld hands, seed %llu\n", hands, static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    // Growth is counted from the first report at or past this many hands: the first hands
    // fill caches that are made once (pictures, fonts, the record's statements).
    constexpr long settledHands = 100;
    std::optional<std::pair<long, MemoryNow>> settled;
    std::pair<long, MemoryNow> latest;
    const auto report = [&](const SoakFigures& figures) {
        const double seconds = double(clock.elapsed()) / 1000.0;
        const MemoryNow now = memoryNow();
        std::printf("%ld hands in %.1f s, %.0f hands/s: %ld played, %ld folded, %ld by Max Bet, "
                    "%ld resets (%ld new balances, %ld refused entries), %ld credit stops, "
                    "%ld speed clicks; heap in use %ld KiB, resident %ld KiB, peak %ld KiB\n",
                    figures.hands, seconds, double(figures.hands) / seconds, figures.played,
                    figures.folded, figures.maxBets, figures.resets, figures.newBalances,
                    figures.refusedEntries, figures.creditStops, figures.speedClicks,
                    now.heapBytes / 1024, now.residentKiB, peakMemoryKiB());
        std::fflush(stdout);
        if (!settled && figures.hands >= settledHands)
            settled.emplace(figures.hands, now);
        latest = {figures.hands, now};
        return true;
    };
    // A report every 5% of the run, at least every 100 hands and at most every 10,000.
    const long every = std::clamp(hands / 20, settledHands, 10000L);
    const SoakFigures figures = runSoak(hands, seed, report, every);
    if (settled && latest.first > settled->first) {
        const double perHand = 1.0 / double(latest.first - settled->first);
        std::printf("from hand %ld to hand %ld: heap in use %+.1f bytes a hand, resident %+.2f KiB a "
                    "hand\n",
                    settled->first, latest.first,
                    double(latest.second.heapBytes - settled->second.heapBytes) * perHand,
                    double(latest.second.residentKiB - settled->second.residentKiB) * perHand);
    }
    std::printf("after the checks of the whole record:\n");
    report(figures);
    if (!figures.failure.isEmpty()) {
        std::printf("FAILED: %s\n", qPrintable(figures.failure));
        return 1;
    }
    std::printf("hand record: %ld rows in %s; integrity check ok; the balance replayed from "
                "the first row to the last equals the table's\n",
                figures.recordedRows, qPrintable(figures.recordFile));
    std::printf("every check held\n");
    return 0;
}
