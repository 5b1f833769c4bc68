// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/sqlite_schema.h"

#include "play/rule_set_text.h"
#include "record/record_sql.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
QStringList rulesStep()
{
    // The game's own text of the default rules, never text from the file.
    QStringList statements{
        QStringLiteral("ALTER TABLE hand_record ADD COLUMN rules TEXT NOT NULL DEFAULT '%1'")
            .arg(QString::fromStdString(ruleSetText(RuleSet{}))),
        QStringLiteral("DROP TRIGGER IF EXISTS hand_totals_add_hand"),
        QStringLiteral("DROP TABLE IF EXISTS hand_totals"),
        // Made again, over the result's new expression, when the record is next written.
        QStringLiteral("DROP INDEX IF EXISTS hand_record_by_result"),
    };
    return statements + handTotalsSteps();
}

// Step n takes a file from user_version n to n + 1. Steps are never edited once released:
// a new column or table is a new step at the end.
const QList<QStringList>& upgradeSteps()
{
    static const QList<QStringList> steps = {
        // 0 -> 1: the record of hands and the other balance events.
        {QStringLiteral("CREATE TABLE hand_record ("
                        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                        " time_ms INTEGER NOT NULL,"
                        " event TEXT NOT NULL,"
                        " balance_before INTEGER NOT NULL,"
                        " balance_after INTEGER NOT NULL,"
                        " ante_bet INTEGER NOT NULL DEFAULT 0,"
                        " pair_plus_bet INTEGER NOT NULL DEFAULT 0,"
                        " play_bet INTEGER NOT NULL DEFAULT 0,"
                        " player_cards TEXT NOT NULL DEFAULT '',"
                        " dealer_cards TEXT NOT NULL DEFAULT '',"
                        " is_played INTEGER NOT NULL DEFAULT 0,"
                        " player_hand TEXT NOT NULL DEFAULT '',"
                        " dealer_hand TEXT NOT NULL DEFAULT '',"
                        " dealer_qualified INTEGER NOT NULL DEFAULT 0,"
                        " ante_returned INTEGER NOT NULL DEFAULT 0,"
                        " play_returned INTEGER NOT NULL DEFAULT 0,"
                        " pair_plus_returned INTEGER NOT NULL DEFAULT 0,"
                        " last_win INTEGER NOT NULL DEFAULT 0)")},
        // 1 -> 2: the coach's expected values of Play and Fold for each hand.
        {QStringLiteral("ALTER TABLE hand_record ADD COLUMN play_value REAL"),
         QStringLiteral("ALTER TABLE hand_record ADD COLUMN fold_value REAL")},
        // 2 -> 3: practice sessions, beside the hands and apart from the balance chain. A file
        // of schema 2 may hold the table already, made by a build of the game that kept
        // practice before the schema named it: it is kept as it is.
        {QStringLiteral("CREATE TABLE IF NOT EXISTS practice_session ("
                        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                        " started_ms INTEGER NOT NULL,"
                        " ended_ms INTEGER NOT NULL,"
                        " drills INTEGER NOT NULL,"
                        " right_answers INTEGER NOT NULL,"
                        " credits_given_up REAL NOT NULL)")},
        // 3 -> 4: running totals of the hands, so that the all-time figures need no walk over
        // every hand. Step 5 makes them anew, keyed by the rules too, so a file still at 3
        // goes straight on to it: nothing here.
        {},
        // 4 -> 5: the rules each hand was dealt under (every hand before this step was dealt
        // at this table's rules), and how a played hand with an Ante of 0 ended read from its
        // cards: the running totals and the index of the results are made anew.
        rulesStep(),
        // 5 -> 6: whether the coach asked before the decision, and how the player answered
        // ('' none asked, 'kept', 'changed'); the few hands asked about are found by an index.
        {QStringLiteral("ALTER TABLE hand_record ADD COLUMN coach_question TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("CREATE INDEX hand_record_by_coach_question ON hand_record (coach_question) WHERE %1")
             .arg(isCoachAskedSql())},
    };
    return steps;
}

QString failure(const QSqlQuery& query)
{
    return query.lastError().databaseText();
}

QString runStep(QSqlDatabase& database, const QStringList& statements, int newVersion)
{
    if (!database.transaction())
        return database.lastError().databaseText();
    QSqlQuery query(database);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            const QString reason = failure(query);
            database.rollback();
            return reason;
        }
    }
    // PRAGMA takes no bound parameters; the version is our own number.
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(newVersion))) {
        const QString reason = failure(query);
        database.rollback();
        return reason;
    }
    if (!database.commit()) {
        // A commit that failed leaves the transaction open: end it, or the next step or the
        // next opening would find it still running.
        const QString reason = database.lastError().databaseText();
        database.rollback();
        return reason;
    }
    return {};
}
} // namespace

QString upgradeHandRecordSchema(QSqlDatabase& database, int currentVersion)
{
    Q_ASSERT(currentVersion == upgradeSteps().size());
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query);
    const int version = query.value(0).toInt();
    query.finish();
    if (version > currentVersion)
        return QCoreApplication::translate("RecordProblem", "it was written by a newer version of the game (schema %1)").arg(version);
    for (int step = version; step < currentVersion; ++step) {
        const QString reason = runStep(database, upgradeSteps()[step], step + 1);
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}
