// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <random>

namespace {
QtMessageHandler standardHandler = nullptr;

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
    const QStringList arguments = QApplication::arguments();
    const long hands = arguments.size() > 1 ? arguments[1].toLong() : 1000000;
    const std::uint64_t seed = arguments.size() > 2 ? arguments[2].toULongLong() : std::random_device{}();
    std::printf("soak of %ld hands, seed %llu\n", hands, static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    const auto report = [&clock](const SoakFigures& figures) {
        const double seconds = double(clock.elapsed()) / 1000.0;
        std::printf("%ld hands in %.1f s, %.0f hands/s: %ld played, %ld folded, %ld by Max Bet, "
                    "%ld resets (%ld new balances, %ld refused entries), %ld credit stops, "
                    "%ld speed clicks; peak memory %ld KiB\n",
                    figures.hands, seconds, double(figures.hands) / seconds, figures.played,
                    figures.folded, figures.maxBets, figures.resets, figures.newBalances,
                    figures.refusedEntries, figures.creditStops, figures.speedClicks,
                    peakMemoryKiB());
        std::fflush(stdout);
        return true;
    };
    const SoakFigures figures = runSoak(hands, seed, report);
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
