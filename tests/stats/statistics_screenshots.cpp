// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Renders the Statistics window after a few hundred dealt hands to PNG files, for people to
// look at:
//   statistics_screenshots <output folder>
#include "cards/card_text.h"
#include "cards/random.h"
#include "language/language_choice.h"
#include "language/translators.h"
#include "odds/decision_values.h"
#include "statistics/balance_chart.h"
#include "statistics/statistics_window.h"
#include "stats/exact_expectations.h"
#include "stats/history_text.h"
#include "support/record_file.h"
#include "support/record_script.h"
#include "support/screenshot_file.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {
std::string cardsText(const HandSlots& cards)
{
    return shortCardText(cards[0]) + ' ' + shortCardText(cards[1]) + ' ' + shortCardText(cards[2]);
}

// A player who plays Queen-Six-Four or better (roughly: every Queen High and better) with
// stakes that change now and then; each hand keeps the coach's values of Play and Fold, as the
// table records them.
void dealHands(RecordScript& script, int hands)
{
    static const odds::DecisionTable decisions(standardDeck());
    for (int i = 0; i < hands; ++i) {
        HandSlots player{}, dealer{};
        DrawnSlots drawn{};
        resetHands(player, dealer, drawn);
        dealCards(player, dealer, drawn, randomInt);
        const int ante = 5 + 5 * (i / 60 % 3);
        const int pairPlus = i % 7 < 4 ? 5 : 0;
        const bool isPlayed = evaluateHand(standardDeck(), player) >= HandCategory::QueenHigh;
        script.hand(ante, pairPlus, cardsText(player), cardsText(dealer), isPlayed);
        const odds::DecisionValues values = decisions.values(RuleSet{}, player, {ante, pairPlus});
        script.rows.back().playValue = values.play();
        script.rows.back().foldValue = values.fold();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The system's language (LANGUAGE, LC_ALL, LANG), as the game would speak it.
    speakLanguage(app, chooseLanguage(QString(), systemLanguageEnvironment()));
    if (argc != 2) {
        std::fprintf(stderr, "usage: statistics_screenshots <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    seedRandom(12);
    RecordScript script(1000);
    script.startUp(1000);
    dealHands(script, 180);
    script.reset(1000).cashOut().startUp(1000);
    const std::size_t runStart = script.rows.size() - 1;
    dealHands(script, 240);

    QTemporaryDir recordFolder;
    const QString record = writeRecordFile(recordFolder.filePath(QStringLiteral("hand-record.sqlite")), script.rows);
    if (record.isEmpty()) {
        std::fprintf(stderr, "statistics_screenshots: cannot write a record in %s\n", qPrintable(recordFolder.path()));
        return 1;
    }
    StatisticsWindow window;
    window.setRecord(record, script.rows[runStart].id);
    window.setExactExpectations(computeExactExpectations(RuleSet{}, 0));
    window.show();
    while (window.isReading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));
    bool isSaved = true;
    const char* names[] = {"statistics-1-figures", "statistics-2-balance", "statistics-3-fair-deal",
                           "statistics-4-history"};
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        isSaved = saveScreenshot(window.grab().toImage(), folder, names[page]) && isSaved;
    }
    window.showView(StatisticsWindow::View::AllTime);
    for (int page : {1, 2}) {
        pages->setCurrentIndex(page);
        const QString name = QString::fromLatin1(names[page]) + QStringLiteral("-all-time");
        isSaved = saveScreenshot(window.grab().toImage(), folder, qPrintable(name)) && isSaved;
    }
    // The chart at twice the scale, as on a high-density screen.
    auto* chart = window.findChild<BalanceChart*>(QStringLiteral("balanceChart"));
    QImage doubled(chart->size() * 2, QImage::Format_ARGB32_Premultiplied);
    doubled.setDevicePixelRatio(2.0);
    doubled.fill(Qt::white);
    chart->render(&doubled);
    isSaved = saveScreenshot(doubled, folder, "statistics-5-balance-at-twice-the-scale") && isSaved;
    return isSaved ? 0 : 1;
}
