// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"
#include "coach/coach_text.h"
#include "practice/accuracy_chart.h"
#include "practice/practice_store.h"
#include "practice/practice_window.h"
#include "record/sqlite_record_store.h"
#include "support/card_notation.h"
#include "support/record_script.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {
// What a screen reader would have been told, as the window's announce hook reports it: the kind of
// event and the object it concerns, kept in order in Practice::told.
struct Told
{
    QAccessible::Event type;
    QObject* object;
};

// A practice window on the offscreen screen, shown and active, with a pinned random source
// and the screen readers' news recorded.
struct Practice
{
    // The random source is seeded with 7, so every run deals the same drills, and the clock is
    // fixed, so the timestamps of every saved session are equal.
    explicit Practice(const QString& recordFile = {})
    {
        // Held by a shared pointer so the copy of the lambda that the setup keeps still draws from
        // this one engine, each draw moving its state on.
        auto engine = std::make_shared<std::mt19937>(7);
        PracticeSetup setup;
        setup.recordFile = recordFile;
        setup.draw = [engine](std::int16_t n) {
            // The distribution's bounds are inclusive, so draw(n) gives any of 0 to n; for
            // example, draw(2) gives 0, 1 or 2.
            return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n)(*engine));
        };
        setup.nowMs = [] { return std::int64_t{1'797'000'000'000}; };
        // The lambda holds this, so a Practice must stay where it was built; a copied or moved one
        // would leave the announcements going to the old object.
        setup.announce = [this](QAccessibleEvent& event) { told.push_back({event.type(), event.object()}); };
        window = std::make_unique<PracticeWindow>(nullptr, setup);
        window->showBesideTable();
        // Key clicks go to the focused widget, so the window must be active before a test types;
        // failing only warns, and the later checks then fail instead.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the Practice window did not become active");
    }

    // Finds a child of the window by its object name and type; qFatal stops the whole run, so a
    // renamed control is reported by name and never dereferenced as null.
    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        auto* found = window->findChild<Control*>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no control %s", name);
        return found;
    }

    // The control must be a QLabel, or control() stops the run.
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to whatever widget has the focus, as a user's key would be, so these tests also
        // check where the focus sits.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    std::unique_ptr<PracticeWindow> window;
    std::vector<Told> told;
};

// Built on the first call and shared by every test afterwards, so the table is made only once per
// run.
const odds::DecisionTable& decisionTable()
{
    static const odds::DecisionTable table(standardDeck());
    return table;
}

// Each hand is dealt at ante 10 with no Pair Plus against the dealer's "Jc Td 8s", and carries the
// coach's Play and Fold values so that the practice store can tell mistakes from right decisions.
void writeRecord(const QString& path, const std::vector<std::pair<std::string, bool>>& hands)
{
    SqliteRecordStore record(path);
    // A failed QCOMPARE returns only from this helper; the calling test goes on with the failure
    // already recorded.
    QCOMPARE(record.open(), QString());
    RecordScript script(1000);
    for (const auto& [cards, isPlayed] : hands) {
        script.hand(10, 0, cards, "Jc Td 8s", isPlayed);
        RecordRow row = script.rows.back();
        const odds::DecisionValues values = decisionTable().values(RuleSet{}, notation::hand(cards), {10, 0});
        row.playValue = values.play();
        row.foldValue = values.fold();
        QCOMPARE(record.append(row), QString());
    }
}

// The inner scope ends the query and the connection before removeDatabase, so the named connection
// is no longer in use when it is removed.
void setSchemaVersion(const QString& path, int version)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("version"));
}
} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Escape closes Practice, as it closes Statistics, wherever the focus is; so does Close.
    void escapeAndCloseShutTheWindow()
    {
        // Runs twice, once with Escape and once with the Close button, with a new window each
        // time.
        for (const bool isByKey : {true, false}) {
            Practice practice;
            QVERIFY(practice.window->isVisible());
            if (isByKey) {
                practice.key(Qt::Key_Escape);
            } else {
                auto* buttons = practice.control<QDialogButtonBox>("practiceClose");
                QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
            }
            QVERIFY(!practice.window->isVisible());
        }
    }

    // Every test runs with the current directory set to the test asset folder, set once before the
    // first test.
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(TCP_TEST_ASSET_DIR))); }

    // Twenty drills by keyboard alone: access keys answer, Enter goes on. Each verdict is
    // the coach's sentence for the exact values, and is announced; the cards and stakes
    // carry the table's names.
    void twentyDrillsByKeyboard()
    {
        Practice practice;
        QCOMPARE(practice.window->windowTitle(), QStringLiteral("Practice"));
        int right = 0;
        for (int i = 0; i < 20; ++i) {
            QVERIFY(practice.window->drill());
            const practice::Drill drill = *practice.window->drill();
            // Each new drill puts the focus on Play, so the access keys and Return below reach
            // this window.
            QCOMPARE(QApplication::focusWidget(), practice.control("practicePlay"));
            for (int slot = 0; slot < 3; ++slot) {
                const QString name = QString::fromStdString(spokenName(drill.cards[slot]));
                QCOMPARE(practice.control(qPrintable(QStringLiteral("drillCard%1").arg(slot + 1)))->accessibleName(), name);
            }
            QCOMPARE(practice.control("drillAnte")->accessibleName(), QStringLiteral("Ante stake: %1").arg(drill.stakes.ante));
            QCOMPARE(practice.control("drillPairPlus")->accessibleName(),
                     QStringLiteral("Pair Plus stake: %1").arg(drill.stakes.pairPlus));

            const odds::DecisionValues values = decisionTable().values(RuleSet{}, drill.cards, drill.stakes);
            const bool isBestPlay = !values.isFoldBetter();
            // Drills 0, 4, 8, 12 and 16 are answered against the coach's choice; the other fifteen
            // follow it.
            const bool isPlayed = i % 4 == 0 ? !isBestPlay : isBestPlay; // every fourth answer wrong
            // An access key presses its button the way Qt animates it, a moment later.
            practice.key(isPlayed ? Qt::Key_P : Qt::Key_F, Qt::AltModifier);
            // Polled, because the access key presses its button only after Qt's animation.
            QTRY_VERIFY(!practice.text("verdict").isEmpty());
            // When Play and Fold are worth the same, either answer is right, so a deliberately
            // wrong answer at a margin of 0 still counts as right.
            const bool isRight = i % 4 != 0 || values.margin() == 0.0;
            right += isRight ? 1 : 0;
            const QString said = verdictText(isRight, values);
            QCOMPARE(practice.text("verdict"), said);
            // One announcement per drill: the second answer below must add none.
            QCOMPARE(practice.told.size(), std::size_t(i + 1));
            QCOMPARE(practice.told.back().type, QAccessible::Alert);
            QCOMPARE(practice.told.back().object, practice.control("verdict"));
            QCOMPARE(practice.control("practiceNext")->accessibleDescription(), said);
            // A second answer to the same drill changes nothing.
            practice.key(Qt::Key_F, Qt::AltModifier);
            // Long enough for the animated press of the second access key, so the unchanged count
            // shows the answer was ignored.
            QTest::qWait(150);
            QCOMPARE(practice.window->score().drills, i + 1);
            // Return goes on to the next drill, which puts the focus back on Play.
            practice.key(Qt::Key_Return);
        }
        QCOMPARE(practice.window->score().right, right);
        QVERIFY(practice.text("score").startsWith(QStringLiteral("Drills: 20. Right: %1.").arg(right)));
    }

    void drillsByMouse()
    {
        Practice practice;
        const practice::Drill drill = *practice.window->drill();
        const odds::DecisionValues values = decisionTable().values(RuleSet{}, drill.cards, drill.stakes);
        QTest::mouseClick(practice.control("practiceFold"), Qt::LeftButton);
        // Fold is judged right exactly when Play is not better, which counts ties as right.
        QCOMPARE(practice.text("verdict").startsWith(QStringLiteral("Right.")), !values.isPlayBetter());
        // Play stays disabled after an answer until Next deals a new drill.
        QVERIFY(!practice.control("practicePlay")->isEnabled());
        QTest::mouseClick(practice.control("practiceNext"), Qt::LeftButton);
        QVERIFY(practice.text("verdict").isEmpty());
        QVERIFY(practice.control("practicePlay")->isEnabled());
        QVERIFY(!(practice.window->drill()->cards == drill.cards && practice.window->drill()->stakes.ante == drill.stakes.ante
                  && practice.window->drill()->stakes.pairPlus == drill.stakes.pairPlus));
    }

    // Close calls come from the hands nearest to even; any hand is dealt as the table deals.
    void closeCallsAreNearEven()
    {
        Practice practice;
        for (int i = 0; i < 10; ++i) {
            const practice::Drill drill = *practice.window->drill();
            // The margin is measured per unit of ante, with no Pair Plus, so drills at every stake
            // are compared on the same scale.
            const odds::DecisionValues perAnte = decisionTable().values(RuleSet{}, drill.cards, {1, 0});
            QVERIFY2(perAnte.margin() < 0.1, qPrintable(QString::number(perAnte.margin())));
            practice.window->answer(true);
            practice.window->next();
        }
    }

    void myMistakesAreDrilledCostliestFirst()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        // Qh 6s 3d played, 9s 9h 2d folded and Qh 6s 4d folded go against the coach's values; Ah
        // Kd 7c played is right, so three mistakes are expected.
        writeRecord(path, {{"Qh 6s 3d", true}, {"9s 9h 2d", false}, {"Ah Kd 7c", true}, {"Qh 6s 4d", false}});
        Practice practice(path);
        practice.key(Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(practice.text("sourceNote").startsWith(QStringLiteral("3 hands you got wrong")));
        // The costliest mistake comes first; after the third, the drills start over with the first
        // one again.
        for (const char* cards : {"9s 9h 2d", "Qh 6s 3d", "Qh 6s 4d", "9s 9h 2d"}) {
            QCOMPARE(practice.window->drill()->cards, notation::hand(cards));
            QCOMPARE(practice.window->drill()->stakes.ante, 10);
            practice.window->answer(true);
            practice.window->next();
        }
    }

    // The mistakes are read beside the window: a record that another program holds locked
    // keeps neither this window nor the table waiting, and the mistakes come once it lets go.
    void myMistakesAreReadBesideTheWindow()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        writeRecord(path, {{"Qh 6s 3d", true}, {"9s 9h 2d", false}});
        {
            // The other program holds the file with a rollback journal, where a writer keeps
            // every reader out.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            // Journal mode DELETE, because under write-ahead logging a writer would not keep
            // readers out and the test would prove nothing.
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery hold(other);
            QVERIFY(hold.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
            Practice practice(path);
            // The lock is taken only after the window has been built, so only the reading of the
            // mistakes runs into it.
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            practice.key(Qt::Key_M, Qt::AltModifier);
            QTRY_VERIFY(practice.text("sourceNote").startsWith(QStringLiteral("Reading your mistakes")));
            // While the reading waits there is no drill, and the window still answers the checks
            // above it.
            QVERIFY(!practice.window->drill());
            // Rolling back releases the lock; the pending reading then completes and deals the
            // costliest mistake.
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            QTRY_VERIFY(practice.text("sourceNote").startsWith(QStringLiteral("2 hands you got wrong")));
            QCOMPARE(practice.window->drill()->cards, notation::hand("9s 9h 2d"));
            QVERIFY(practice.control("practicePlay")->isEnabled());
        }
        // Only after the inner scope has destroyed the query and the connection.
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

    void withoutMistakesItSaysSo()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        // Both decisions follow the coach, so the record holds no mistakes.
        writeRecord(path, {{"Ah Kd 7c", true}, {"7h 4d 2c", false}});
        Practice practice(path);
        practice.key(Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(practice.text("sourceNote").startsWith(QStringLiteral("No mistakes yet")));
        QVERIFY(practice.control("sourceNote")->isVisible());
        QVERIFY(!practice.window->drill());
        QVERIFY(!practice.control("practicePlay")->isEnabled());
        // With no drill dealt, the answer is ignored and the count stays at 0.
        practice.window->answer(true); // nothing to answer
        QCOMPARE(practice.window->score().drills, 0);
        // Alt+A goes back to dealing any hand, which hides the note about mistakes.
        practice.key(Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(practice.window->drill());
        QVERIFY(!practice.control("sourceNote")->isVisible());
    }

    // Each session is kept in the record and shows in the next session's chart.
    void sessionsAreKeptAndCharted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        // An empty record still creates the file, so sessions have a place to be kept.
        writeRecord(path, {});
        {
            Practice practice(path);
            QVERIFY(practice.control<AccuracyChart>("accuracyChart")->shown().empty());
            practice.window->answer(true);
            practice.window->next();
            practice.window->answer(false);
            // The session under way shows in the chart as one point as soon as it has an answer.
            QCOMPARE(practice.control<AccuracyChart>("accuracyChart")->shown().size(), std::size_t{1});
            QVERIFY(!practice.control("keptNote")->isVisible());
        }
        // The new window charts only the earlier session until this session gets its first answer.
        Practice later(path);
        const std::vector<double> shown = later.control<AccuracyChart>("accuracyChart")->shown();
        QCOMPARE(shown.size(), std::size_t{1});
        later.window->answer(true);
        QCOMPARE(later.control<AccuracyChart>("accuracyChart")->shown().size(), std::size_t{2});
    }

    // Practice opened while the table's record is still being upgraded keeps nothing at first;
    // once the record has opened, the session is kept, with what was drilled meanwhile.
    void aSessionDuringTheUpgradeIsKeptOnceTheRecordOpens()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        writeRecord(path, {});
        // One version below the current schema, so the practice store refuses the file, as if the
        // table were still upgrading it.
        setSchemaVersion(path, SqliteRecordStore::schemaVersion - 1);
        Practice practice(path);
        // The note shows that the session is not being kept yet.
        QVERIFY(practice.control("keptNote")->isVisible());
        practice.window->answer(true);
        practice.window->next();
        practice.window->answer(false);

        setSchemaVersion(path, SqliteRecordStore::schemaVersion); // the upgrade is done
        // The window is told that the table's record has opened, and only then tries to keep the
        // session.
        practice.window->recordOpened();
        QVERIFY(!practice.control("keptNote")->isVisible());
        practice.window->next();
        practice.window->answer(true);

        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<PracticeSession> sessions;
        QCOMPARE(store.readSessions(sessions), QString());
        QCOMPARE(sessions.size(), std::size_t{1});
        // One session holding all three drills, the two answered before the upgrade among them.
        QCOMPARE(sessions[0].score.drills, 3);
    }

    void withoutARecordPracticeIsNotKept()
    {
        // With no record file, the session is never kept, yet the drills are still counted.
        Practice practice;
        QVERIFY(practice.control("keptNote")->isVisible());
        practice.window->answer(true);
        QCOMPARE(practice.window->score().drills, 1);
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestPracticeWindow)
#include "test_practice_window.moc"
