// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Times what a player waits for with a long hand record, on a record the program makes
// itself (or reuses) of the given number of hands, dealt and settled by the game's rules:
//   tcp-bench-statistics <hands> <record file> <csv file>
// It opens the record as the game does (the check on a worker), then the Statistics window,
// sorts the history by a few columns and exports All time to CSV, while a heartbeat timer on
// the UI thread measures its longest block. Prints one line of key=value figures; peak_kib is
// the process's peak memory at the end (run it on an empty record for the yardstick).
#include "cards/deal.h"
#include "eval/classify.h"
#include "play/hand_settlement.h"
#include "play/rule_set_text.h"
#include "record/hand_record.h"
#include "record/record_sql.h"
#include "record/record_text.h"
#include "record/sqlite_record_store.h"
#include "record/sqlite_schema.h"
#include "statistics/history_model.h"
#include "statistics/statistics_window.h"
#include "stats/hand_outcome.h"
#include "stopwatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {
[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "tcp-bench-statistics: %s\n", qPrintable(why));
    std::exit(1);
}

// The UI thread's longest wait between two ticks of a 5 ms timer, less the 5 ms.
class Heartbeat
{
public:
    Heartbeat()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = std::max(longest, clock.restart() - 5);
        });
    }
    void start()
    {
        longest = 0;
        clock.start();
        timer.start();
    }
    qint64 longestBlockMs() const { return longest; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

// Waits in the event loop, so the heartbeat keeps beating, until done() or a minute passes.
template <typename Done>
double waitMs(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    if (!done())
        fail(QStringLiteral("gave up waiting"));
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Hands dealt from a seeded shuffle and settled by the game's rules (the casino's for the
// second and the fourth quarter million), stakes changing now and then, the coach's values on
// half of them, a start-up every 2,000 hands and a reset every 50,000: a long player's record. All in one transaction, the indexes made afterwards.
void makeRecord(const QString& path, int hands)
{
    SqliteRecordStore(path).open(); // the table, at the current version
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open() || !db.transaction())
            fail(QStringLiteral("cannot fill the record"));
        QSqlQuery query(db);
        for (const char* index : {"ante", "pair_plus", "decision", "player_hand", "dealer_hand", "result", "net", "balance"})
            query.exec(QStringLiteral("DROP INDEX IF EXISTS hand_record_by_%1").arg(QLatin1String(index)));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO hand_record (time_ms, event, balance_before, balance_after, ante_bet, pair_plus_bet,"
            " play_bet, player_cards, dealer_cards, is_played, player_hand, dealer_hand, dealer_qualified,"
            " ante_returned, play_returned, pair_plus_returned, last_win, play_value, fold_value, rules)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        std::mt19937 random(12);
        const QString thisTableText = QString::fromStdString(ruleSetText(RuleSet{}));
        // The player moves to the casino's rules for a quarter of a million hands now and then.
        const RuleSet casino = namedRules(NamedRules::Casino);
        const QString casinoText = QString::fromStdString(ruleSetText(casino));
        const Deck& deck = standardDeck();
        std::int64_t balance = 100000;
        std::int64_t time = 1'797'000'000'000;
        const auto event = [&](const char* name, std::int64_t before, std::int64_t after) {
            const QVariantList values{QVariant::fromValue(time), QLatin1String(name), QVariant::fromValue(before),
                                      QVariant::fromValue(after), 0, 0, 0, QStringLiteral(""), QStringLiteral(""), 0,
                                      QStringLiteral(""), QStringLiteral(""), 0, 0, 0, 0, 0, QVariant(QMetaType(QMetaType::Double)),
                                      QVariant(QMetaType(QMetaType::Double)), thisTableText};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                fail(insert.lastError().text());
        };
        for (int hand = 0; hand < hands; ++hand) {
            time += 4000;
            if (hand % 2000 == 0)
                event("start-up", balance, balance);
            if (hand % 50000 == 49999) {
                event("reset", balance, 100000);
                balance = 100000;
            }
            std::array<DeckPosition, 52> cards{};
            for (int i = 0; i < 52; ++i)
                cards[static_cast<std::size_t>(i)] = static_cast<DeckPosition>(i);
            for (int i = 0; i < 6; ++i)
                std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(i) + random() % (52 - static_cast<unsigned>(i))]);
            const HandSlots player = makeHand(cards[0], cards[1], cards[2]);
            const HandSlots dealer = makeHand(cards[3], cards[4], cards[5]);
            const HandCategory playerHand = evaluateHand(deck, player);
            const HandCategory dealerHand = evaluateHand(deck, dealer);
            const auto ante = static_cast<std::int16_t>(5 + 5 * (hand / 300 % 4));
            const auto pairPlus = static_cast<std::int16_t>(hand % 3 == 0 ? 0 : 5);
            const bool isPlayed = playerHand >= HandCategory::QueenHigh || hand % 11 == 0;
            const bool isCasino = hand / 250000 % 2 == 1;
            const RuleSet rules = isCasino ? casino : RuleSet{};
            const SettledHand settled = isPlayed ? playedHand(rules, deck, player, dealer, ante, pairPlus)
                                                 : foldedHand(rules, deck, player, dealer, ante, pairPlus);
            const std::int32_t anteReturned = settled.anteReturned;
            const std::int32_t playReturned = settled.playReturned;
            const std::int32_t pairPlusReturned = settled.pairPlusReturned;
            const std::int16_t playBet = isPlayed ? ante : 0;
            const std::int32_t lastWin = settled.lastWin;
            const std::int64_t after = balance + lastWin - ante - pairPlus - playBet;
            const bool isValued = hand % 2 == 0;
            const QVariantList values{
                QVariant::fromValue(time), QStringLiteral("hand"), QVariant::fromValue(balance), QVariant::fromValue(after),
                ante, pairPlus, playBet,
                QString::fromStdString(cardsText({cards[0], cards[1], cards[2]})),
                QString::fromStdString(cardsText({cards[3], cards[4], cards[5]})), int(isPlayed),
                QString::fromUtf8(categoryName(playerHand)), QString::fromUtf8(categoryName(dealerHand)), int(dealerQualifies(dealerHand)),
                anteReturned, playReturned, pairPlusReturned, lastWin,
                isValued ? QVariant(-0.5 * ante) : QVariant(QMetaType(QMetaType::Double)),
                isValued ? QVariant(-1.0 * ante) : QVariant(QMetaType(QMetaType::Double)),
                isCasino ? casinoText : thisTableText};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                fail(insert.lastError().text());
            balance = after;
        }
        event("cash out", balance, balance);
        if (!db.commit())
            fail(db.lastError().text());
        if (const QString reason = addHistoryIndexes(db); !reason.isEmpty())
            fail(reason);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 4)
        fail(QStringLiteral("usage: tcp-bench-statistics <hands> <record file> <csv file>"));
    const int hands = std::atoi(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const QString csv = QString::fromLocal8Bit(argv[3]);
    double makeSeconds = 0;
    if (!QFileInfo::exists(path))
        makeSeconds = millisecondsOf([&] { makeRecord(path, hands); }) / 1000.0;

    Heartbeat heartbeat;
    heartbeat.start();
    // Opening as the game does: the check of the whole file on a worker, rows meanwhile waiting.
    HandRecord record(std::make_unique<SqliteRecordStore>(path), [](const QString& message) { fail(message); });
    record.open();
    const double openMs = waitMs([&] { return record.isOn(); });
    const qint64 openBlock = heartbeat.longestBlockMs();

    heartbeat.start();
    StatisticsWindow window;
    QElapsedTimer clock;
    clock.start();
    window.setRecord(path, record.firstIdOfThisRun() > 1 ? record.firstIdOfThisRun() - 1 : 1);
    window.showView(StatisticsWindow::View::AllTime);
    window.show();
    const double shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    bool hasSums = false;
    QObject::connect(&window, &StatisticsWindow::figuresReady, [&] { hasSums = true; });
    const double sumsMs = shownMs + waitMs([&] { return hasSums; });
    const double completeMs = sumsMs + waitMs([&] { return !window.isReading(); });
    const qint64 windowBlock = heartbeat.longestBlockMs();
    if (window.statistics(StatisticsWindow::View::AllTime).handsDealt != hands)
        fail(QStringLiteral("the figures count %1 hands").arg(window.statistics(StatisticsWindow::View::AllTime).handsDealt));

    auto* table = window.findChild<QTableView*>(QStringLiteral("history"));
    double slowestSort = 0;
    for (int column : {HistoryModel::Ante, HistoryModel::Net, HistoryModel::PlayerHand, HistoryModel::Balance, HistoryModel::Number}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            slowestSort = std::max(slowestSort, millisecondsOf([&] {
                table->sortByColumn(column, order);
                QCoreApplication::processEvents();
            }));
    }

    heartbeat.start();
    qint64 exported = -1;
    QObject::connect(&window, &StatisticsWindow::exportFinished,
                     [&](const QString& failure, qint64 written, bool) { exported = failure.isEmpty() ? written : -2; });
    window.exportHistory(csv);
    const double exportMs = waitMs([&] { return exported != -1; });
    const qint64 exportBlock = heartbeat.longestBlockMs();
    if (exported != hands)
        fail(QStringLiteral("the export wrote %1 hands").arg(exported));

    std::printf("hands=%d make_s=%.1f file_mib=%.1f open_ms=%.1f open_block_ms=%lld shown_ms=%.1f sums_ms=%.1f"
                " complete_ms=%.1f window_block_ms=%lld slowest_sort_ms=%.1f export_ms=%.1f export_rows_per_s=%.0f"
                " export_block_ms=%lld peak_kib=%ld\n",
                hands, makeSeconds, double(QFileInfo(path).size()) / 1048576.0, openMs, static_cast<long long>(openBlock),
                shownMs, sumsMs, completeMs, static_cast<long long>(windowBlock), slowestSort, exportMs,
                hands / (exportMs / 1000.0), static_cast<long long>(exportBlock), peakKib());
    return 0;
}
