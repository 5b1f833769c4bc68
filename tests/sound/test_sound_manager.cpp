// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/frm_sound_manager.h"

#include "cards/random.h"
#include "support/memory_settings_store.h"
#include "support/recording_output.h"

#include <QTest>

using storedKeys::quittingCounter;
using storedKeys::startupCounter;

namespace {
// Prefix of every expected play path; makeManager passes the folder as "Sounds", so the expected
// paths add the slash themselves.
const QString sounds = QStringLiteral("Sounds/");

// The file a path names, such as 7 for "Sounds/big win/7.wav".
int fileNumber(const QString& path)
{
    // Takes the last path segment and drops its four-character ".wav" ending, so "Sounds/big
    // win/7.wav" gives 7 and "-3.wav" gives -3; a name that is not a number gives 0 from toInt.
    return path.section(u'/', -1).chopped(4).toInt();
}
} // namespace

// The manager with a recording output: what would play, in what order, and what is stored.
class TestSoundManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storedCounterRules_data();
    void storedCounterRules();
    void rotationFollowsInTurnAndWraps_data();
    void rotationFollowsInTurnAndWraps();
    void loadDrawsTheStartsInOrder();
    void aboutAlwaysPlaysTheSameFile();
    void silentCategoriesPlayNothing_data();
    void silentCategoriesPlayNothing();
    void muteTouchesNothing();
    void unreadableFilePlaysTheAlertAndMovesOn();
    void newRequestCutsOffTheWorkerSound();
    void quittingCutsOffTheWorkerSound();
    void unloadStopsAWorkerSound();
    void playMySoundPlaysBelowTheSoundsFolder();

private:
    std::unique_ptr<frmSoundManager> makeManager();
    // Plays one category and gives the path it played.
    QString playOne(const QString& category);

    // In-memory settings the manager reads and writes its counters in; its writes count lets the
    // tests check how often the manager stored anything.
    MemorySettingsStore store;
    // Shared with every RecordingOutput the fixture makes, so the test can still read the plays
    // after the output has been moved into a manager.
    std::shared_ptr<RecordingOutput::Record> record;
    std::unique_ptr<frmSoundManager> manager;
};

void TestSoundManager::init()
{
    // Assigning a fresh store clears all counters and the write count, so each test starts with
    // nothing stored.
    store = MemorySettingsStore();
    record = std::make_shared<RecordingOutput::Record>();
    // Seeded before makeManager because the manager draws its rotation starts from randomInt while
    // it is built, as loadDrawsTheStartsInOrder checks; seed 2024 makes those starts the same on
    // every run.
    seedRandom(2024);
    manager = makeManager();
    // Without this, pumpTheJam plays nothing, as muteTouchesNothing shows.
    manager->setPlayStatus(true);
}

void TestSoundManager::cleanup()
{
    // Destroying the manager here lets a test's held sound be stopped before the next init
    // replaces the record.
    manager.reset();
}

std::unique_ptr<frmSoundManager> TestSoundManager::makeManager()
{
    // Each manager gets a new RecordingOutput over the same record, so a replaced manager and its
    // successor add to one list of plays.
    return std::make_unique<frmSoundManager>(store, u"Sounds"_qs,
                                             std::make_unique<RecordingOutput>(record));
}

QString TestSoundManager::playOne(const QString& category)
{
    // Counts the plays already recorded, as the baseline for this request.
    const qsizetype before = waitForPlays(*record, 0).size();
    manager->pumpTheJam(category);
    // Waits for exactly one more play, since most categories play on the worker thread after
    // pumpTheJam returns; if none arrives, an empty string is returned and the caller's comparison
    // fails.
    const QStringList plays = waitForPlays(*record, before + 1);
    return plays.size() == before + 1 ? plays.last() : QString();
}

void TestSoundManager::storedCounterRules_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("storedAfter");
    struct Case
    {
        const char* name;
        QString stored;
        QString file;
        QString storedAfter;
    };
    // A stored value that is not a 16-bit integer, or is 0, plays 1.wav; any other value plays as
    // read, even outside 1 to 35. The next stored value is one more, or 1 once the played value is
    // 35 or above: 34 stores 35, but 50 stores 1 and -3 stores -2.
    const Case cases[] = {
        {"first run", QString(), u"1.wav"_qs, u"2"_qs},
        {"stored 0", u"0"_qs, u"1.wav"_qs, u"2"_qs},
        {"stored 1", u"1"_qs, u"1.wav"_qs, u"2"_qs},
        {"stored 34", u"34"_qs, u"34.wav"_qs, u"35"_qs},
        {"stored 35 wraps", u"35"_qs, u"35.wav"_qs, u"1"_qs},
        {"stored 50 used as read", u"50"_qs, u"50.wav"_qs, u"1"_qs},
        {"stored -3 used as read", u"-3"_qs, u"-3.wav"_qs, u"-2"_qs},
        {"stored -1 steps to 0", u"-1"_qs, u"-1.wav"_qs, u"0"_qs},
        {"largest 16-bit", u"32767"_qs, u"32767.wav"_qs, u"1"_qs},
        {"smallest 16-bit", u"-32768"_qs, u"-32768.wav"_qs, u"-32767"_qs},
        {"beyond 16 bits", u"32768"_qs, u"1.wav"_qs, u"2"_qs},
        {"letters", u"abc"_qs, u"1.wav"_qs, u"2"_qs},
        {"fraction", u"7.5"_qs, u"1.wav"_qs, u"2"_qs},
        {"empty", u""_qs, u"1.wav"_qs, u"2"_qs},
    };
    // Both counted categories follow the same rules, so each of the 14 cases runs for each, 28
    // rows in all.
    for (const QString& category : {u"startup"_qs, u"quitting"_qs}) {
        for (const Case& c : cases)
            QTest::addRow("%s: %s", qPrintable(category), c.name)
                << category << c.stored << c.file << c.storedAfter;
    }
}

void TestSoundManager::storedCounterRules()
{
    QFETCH(QString, category);
    QFETCH(QString, stored);
    QFETCH(QString, file);
    QFETCH(QString, storedAfter);
    // The counter key is the category and a backslash. The null row leaves it unset, unlike
    // "empty", which stores an empty string.
    const QString key = category + u'\\';
    if (!stored.isNull())
        store.setGame(key, stored);
    manager->pumpTheJam(category);
    if (category == u"quitting") {
        // Played on the caller's thread: over before the request returns.
        QCOMPARE(record->plays, QStringList{sounds + u"quitting/"_qs + file});
    }
    // The startup play may land after pumpTheJam returns, so it is awaited.
    QCOMPARE(waitForPlays(*record, 1), QStringList{sounds + category + u'/' + file});
    QCOMPARE(store.game(key), storedAfter);
    // One counted play makes exactly one store write.
    QCOMPARE(store.writes, 1);
}

void TestSoundManager::rotationFollowsInTurnAndWraps_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("firstFile");
    QTest::addColumn<int>("lastFile");
    // "super" takes files 3 to 7 of the misc folder; each other category has its own folder
    // numbered from 1.
    QTest::newRow("super") << u"super"_qs << u"misc"_qs << 3 << 7;
    QTest::newRow("big win") << u"big win"_qs << u"big win"_qs << 1 << 35;
    QTest::newRow("small win") << u"small win"_qs << u"small win"_qs << 1 << 50;
    QTest::newRow("nothing") << u"nothing"_qs << u"nothing"_qs << 1 << 70;
    QTest::newRow("reset creds") << u"reset creds"_qs << u"reset creds"_qs << 1 << 31;
}

void TestSoundManager::rotationFollowsInTurnAndWraps()
{
    QFETCH(QString, category);
    QFETCH(QString, folder);
    QFETCH(int, firstFile);
    QFETCH(int, lastFile);
    int expected = 0;
    // One turn more than there are files, so the last turn checks the wrap: for "super", 3 to 7 is
    // five files, so six turns, ending back at the start.
    for (int turn = 0; turn <= lastFile - firstFile + 1; ++turn) {
        const QString played = playOne(category);
        QVERIFY2(played.startsWith(sounds + folder + u'/'), qPrintable(played));
        const int file = fileNumber(played);
        // The first file is a random start, so only its range is checked.
        if (turn == 0)
            QVERIFY2(file >= firstFile && file <= lastFile, qPrintable(played));
        else
            QCOMPARE(file, expected);
        expected = file == lastFile ? firstFile : file + 1;
    }
    // Rotation turns are kept in memory only; none is written to the store.
    QCOMPARE(store.writes, 0);
}

// The five starts come from randomInt in a fixed order, a draw of 0 counting as 1.
void TestSoundManager::loadDrawsTheStartsInOrder()
{
    // Limits are the values randomInt is called with. "super" starts at file 3, so a draw d gives
    // max(d, 1) + 2: both 0 and 1 give file 3.
    const struct
    {
        QString category;
        std::int16_t limit;
        int firstFile;
    } draws[] = {{u"big win"_qs, 35, 1}, {u"small win"_qs, 50, 1}, {u"nothing"_qs, 70, 1},
                 {u"reset creds"_qs, 31, 1}, {u"super"_qs, 5, 3}};
    bool hasSeenZeroDraw = false;
    // 120 seeds; hasSeenZeroDraw shows that at least one draw was 0, so the rule that 0 counts as
    // 1 was exercised.
    for (std::uint64_t seed = 0; seed < 120; ++seed) {
        seedRandom(seed);
        QList<int> expected;
        for (const auto& draw : draws) {
            const int value = randomInt(draw.limit);
            hasSeenZeroDraw = hasSeenZeroDraw || value == 0;
            expected.append(std::max(value, 1) + draw.firstFile - 1);
        }
        // Reseeding with the same value makes the manager's construction draw the same values in
        // the same order.
        seedRandom(seed);
        manager = makeManager();
        manager->setPlayStatus(true);
        // The first play of each category shows its start, taken in the order of the draws.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(fileNumber(playOne(draws[i].category)), expected[i]);
    }
    QVERIFY(hasSeenZeroDraw);
}

void TestSoundManager::aboutAlwaysPlaysTheSameFile()
{
    const int firstSuper = fileNumber(playOne(u"super"_qs));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(playOne(u"about"_qs), sounds + u"misc/2.wav"_qs);
    // "about" leaves the "super" turn where it was.
    QCOMPARE(fileNumber(playOne(u"super"_qs)), firstSuper == 7 ? 3 : firstSuper + 1);
}

void TestSoundManager::silentCategoriesPlayNothing_data()
{
    QTest::addColumn<QString>("category");
    // Categories are matched exactly: other case, a trailing blank, an empty name and a folder
    // name all play nothing.
    QTest::newRow("fold") << u"fold"_qs;
    QTest::newRow("empty") << QString();
    QTest::newRow("other case") << u"Startup"_qs;
    QTest::newRow("trailing blank") << u"big win "_qs;
    QTest::newRow("a folder name") << u"misc"_qs;
}

void TestSoundManager::silentCategoriesPlayNothing()
{
    QFETCH(QString, category);
    manager->pumpTheJam(category);
    // Whatever the worker had been given would be played before this one.
    QCOMPARE(playOne(u"about"_qs), sounds + u"misc/2.wav"_qs);
    // Only the "about" play was recorded, so the silent request played nothing.
    QCOMPARE(record->plays.size(), 1);
    // A silent request writes nothing.
    QCOMPARE(store.writes, 0);
}

void TestSoundManager::muteTouchesNothing()
{
    // Counters are stored up front so the test can check that muting leaves them as they were.
    store.setGame(startupCounter, u"9"_qs);
    store.setGame(quittingCounter, u"12"_qs);
    // The unmuted play fixes where the "big win" rotation stands.
    const int firstBigWin = fileNumber(playOne(u"big win"_qs));
    manager->setPlayStatus(false);
    for (const QString& category : {u"startup"_qs, u"about"_qs, u"big win"_qs, u"small win"_qs,
                                   u"nothing"_qs, u"super"_qs, u"reset creds"_qs, u"quitting"_qs})
        manager->pumpTheJam(category);
    manager->setPlayStatus(true);
    // Only the one play before muting moved the turn on: a first file of 35 wraps to 1, and
    // otherwise the next file follows.
    QCOMPARE(fileNumber(playOne(u"big win"_qs)), firstBigWin == 35 ? 1 : firstBigWin + 1);
    // Two plays in all: none of the eight muted requests played.
    QCOMPARE(record->plays.size(), 2);
    QCOMPARE(store.writes, 0);
    QCOMPARE(store.game(startupCounter), u"9"_qs);
    QCOMPARE(store.game(quittingCounter), u"12"_qs);
}

void TestSoundManager::unreadableFilePlaysTheAlertAndMovesOn()
{
    // With files refused, the manager plays RecordingOutput::alert instead.
    record->areFilesReadable = false;
    QCOMPARE(playOne(u"nothing"_qs), RecordingOutput::alert);
    // "quitting" plays on the caller's thread, so its alert is already recorded.
    manager->pumpTheJam(u"quitting"_qs);
    QCOMPARE(record->plays.last(), RecordingOutput::alert);
    // The unset counter played as 1 and still stored 2, even though the file could not be read.
    QCOMPARE(store.game(quittingCounter), u"2"_qs);
    {
        // The worker thread reads the record, so the flag is changed under the record's mutex.
        const std::lock_guard lock(record->mutex);
        record->areFilesReadable = true;
    }
    const int second = fileNumber(playOne(u"nothing"_qs));
    manager = makeManager();
    // The same seed gives the same start: the failed play still moved the turn on.
    seedRandom(2024);
    manager = makeManager();
    manager->setPlayStatus(true);
    const int first = fileNumber(playOne(u"nothing"_qs));
    // The second play is the one after the seeded start, wrapping from 70 to 1.
    QCOMPARE(second, first == 70 ? 1 : first + 1);
}

// The worker plays its own copy of the path: the next request replacing currentSound
// cannot change what the running one plays.
void TestSoundManager::newRequestCutsOffTheWorkerSound()
{
    // The output holds any play whose path contains the marker until something stops it; cutOff
    // counts those stops.
    record->holdMarker = u"misc/2"_qs;
    QCOMPARE(playOne(u"about"_qs), sounds + u"misc/2.wav"_qs);
    const QString next = playOne(u"big win"_qs);
    QVERIFY2(next.startsWith(sounds + u"big win/"_qs), qPrintable(next));
    // The "big win" request stopped the held "about" play once.
    QCOMPARE(record->cutOff, 1);
    // The first recorded path is still misc/2: the new request did not change what the running
    // play used.
    QCOMPARE(record->plays.first(), sounds + u"misc/2.wav"_qs);
}

void TestSoundManager::quittingCutsOffTheWorkerSound()
{
    record->holdMarker = u"misc/2"_qs;
    playOne(u"about"_qs);
    // "quitting" runs on this thread, so the stop and its own play are recorded by the time it
    // returns.
    manager->pumpTheJam(u"quitting"_qs);
    QCOMPARE(record->cutOff, 1);
    // The quitting counter is unset, so its file is 1.wav.
    QCOMPARE(record->plays.last(), sounds + u"quitting/1.wav"_qs);
}

void TestSoundManager::unloadStopsAWorkerSound()
{
    record->holdMarker = u"misc/2"_qs;
    playOne(u"about"_qs);
    // Destroying the manager stops the held play.
    manager.reset();
    QCOMPARE(record->cutOff, 1);
}

void TestSoundManager::playMySoundPlaysBelowTheSoundsFolder()
{
    // The path is taken below the "Sounds" folder as given; no counter is read or written.
    manager->playMySound(u"big win/7.wav"_qs);
    QCOMPARE(record->plays, QStringList{sounds + u"big win/7.wav"_qs});
    QCOMPARE(store.writes, 0);
}

QTEST_GUILESS_MAIN(TestSoundManager)
#include "test_sound_manager.moc"
