// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/frm_sound_manager.h"
#include "sound/pulse_audio_output.h"
#include "sound/sound_worker.h"

#include "support/memory_settings_store.h"
#include "sound/private_sound_server.h"
#include "sound/wave_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace {
// Set in the copy of this test that runs with no sound server.
const char childMarker[] = "TCP_SOUND_TEST_WITHOUT_SERVER";
// Set in the copy of this test that starts a private server and is killed while it runs.
const char holderMarker[] = "TCP_SOUND_TEST_HOLDS_A_SERVER";
// Generous ranges where only the order of events matters.
constexpr qint64 slackMs = 3000;
// How late the end of a sound may be seen. The wait ends when the server has played the sound
// out: well inside this, and well before the bound that only a server that never drains meets
// (PulseAudioOutput::margin). scripts/with-sound-server keeps its sink awake, so a sound starts
// when it is played.
constexpr qint64 playedOutMs = 500;
} // namespace

// The real output against a real sound server (scripts/with-sound-server starts one).
class TestRealPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsForAboutItsLength();
    void workerIsBusyWhileItPlays();
    void stopThreadEndsItEarly();
    void quittingWaitsForTheSound();
    void missingFilePlaysTheAlert();
    void aServerThatComesBackIsHeardAtTheNextSound();
    void aStalledServerHoldsNothing();
    void quittingWithoutServerStillReturns();
    void quittingInChildWithoutServer();
    void aPrivateServerEndsWithItsTest();
    void holdAPrivateServerUntilKilled();
    void withoutTheLibraryTheGameIsSilent_data();
    void withoutTheLibraryTheGameIsSilent();

private:
    QString writeTone(const QString& relativePath, int milliseconds);

    QTemporaryDir soundsFolder;
    bool hasServer = false;
};

void TestRealPlayback::initTestCase()
{
    QVERIFY(soundsFolder.isValid());
    hasServer = !qEnvironmentVariableIsSet(childMarker) && !qEnvironmentVariableIsSet(holderMarker)
        && soundServerPlays();
}

// A macro, so that the skip leaves the test function itself.
#define REQUIRE_SOUND_SERVER()                                                                 \
    do {                                                                                       \
        if (qEnvironmentVariableIsSet(childMarker))                                            \
            QSKIP("runs only in the test with a sound server");                                \
        if (!hasServer)                                                                        \
            QSKIP("no sound server plays: scripts/with-sound-server starts one");              \
    } while (false)

QString TestRealPlayback::writeTone(const QString& relativePath, int milliseconds)
{
    const QString path = soundsFolder.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    return writeFile(path, toneWave(milliseconds)) ? path : QString();
}

void TestRealPlayback::playsForAboutItsLength()
{
    REQUIRE_SOUND_SERVER();
    const QString tone = writeTone(u"tone1s.wav"_qs, 1000);
    PulseAudioOutput output;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(output.play(tone, {}));
    const qint64 elapsed = clock.elapsed();
    qInfo("a 1000 ms sound played for %lld ms", elapsed);
    QVERIFY2(elapsed >= 900 && elapsed <= 1000 + playedOutMs, qPrintable(QString::number(elapsed)));
}

void TestRealPlayback::workerIsBusyWhileItPlays()
{
    REQUIRE_SOUND_SERVER();
    const QString tone = writeTone(u"tone1s.wav"_qs, 1000);
    PulseAudioOutput output;
    SoundWorker worker;
    QElapsedTimer clock;
    clock.start();
    worker.runMethod([&](std::stop_token stop) { output.play(tone, stop); });
    QTest::qWait(300);
    QVERIFY(worker.isBusy());
    while (worker.isBusy() && clock.elapsed() < 1000 + slackMs)
        QThread::msleep(5);
    const qint64 elapsed = clock.elapsed();
    qInfo("the worker was busy for about %lld ms", elapsed);
    QVERIFY2(elapsed >= 900 && elapsed <= 1000 + playedOutMs, qPrintable(QString::number(elapsed)));
}

void TestRealPlayback::stopThreadEndsItEarly()
{
    REQUIRE_SOUND_SERVER();
    const QString tone = writeTone(u"tone4s.wav"_qs, 4000);
    PulseAudioOutput output;
    SoundWorker worker;
    QElapsedTimer clock;
    clock.start();
    worker.runMethod([&](std::stop_token stop) { output.play(tone, stop); });
    QTest::qWait(300);
    QVERIFY(worker.isBusy());
    worker.stopThread();
    QVERIFY(!worker.isBusy());
    qInfo("a 4000 ms sound was stopped after %lld ms", clock.elapsed());
    QVERIFY(clock.elapsed() < 3000);
}

// The goodbye of Cash Out holds the game until it has been played to its end, and no longer.
void TestRealPlayback::quittingWaitsForTheSound()
{
    REQUIRE_SOUND_SERVER();
    QVERIFY(!writeTone(u"quitting/1.wav"_qs, 2040).isEmpty());
    MemorySettingsStore store;
    frmSoundManager manager(store, soundsFolder.path(), std::make_unique<PulseAudioOutput>());
    manager.setPlayStatus(true);
    QElapsedTimer clock;
    clock.start();
    manager.pumpTheJam(u"quitting"_qs);
    const qint64 elapsed = clock.elapsed();
    qInfo("quitting with a 2040 ms sound took %lld ms", elapsed);
    QVERIFY2(elapsed >= 1940 && elapsed <= 2040 + playedOutMs,
             qPrintable(QString::number(elapsed)));
    QCOMPARE(store.game(storedKeys::quittingCounter), u"2"_qs);
}

void TestRealPlayback::missingFilePlaysTheAlert()
{
    REQUIRE_SOUND_SERVER();
    PulseAudioOutput output;
    QVERIFY(!output.play(soundsFolder.filePath(u"nothing/99.wav"_qs), {}));
    QElapsedTimer clock;
    clock.start();
    output.playAlert({});
    qInfo("the alert took %lld ms", clock.elapsed());
    QVERIFY(clock.elapsed() >= 150);
    QVERIFY(clock.elapsed() <= 250 + slackMs);
}

// Heard: the server said it had played the sound to its end, and it took about its length.
#define VERIFY_HEARD(output, call, milliseconds)                                               \
    do {                                                                                       \
        const int before = (output).playedOut();                                               \
        QElapsedTimer heardClock;                                                              \
        heardClock.start();                                                                    \
        QVERIFY(call);                                                                         \
        const qint64 took = heardClock.elapsed();                                              \
        QVERIFY2((output).playedOut() == before + 1 && took >= (milliseconds) - 100            \
                     && took <= (milliseconds) + playedOutMs + PulseAudioOutput::margin.count(), \
                 qPrintable(u"took %1 ms, played out: %2"_qs.arg(took).arg((output).playedOut() - before))); \
    } while (false)

// Silent: nothing was played, and the sound did not wait for a server that is not there.
#define VERIFY_SILENT(output, call, mostMs)                                                    \
    do {                                                                                       \
        const int before = (output).playedOut();                                               \
        QElapsedTimer silentClock;                                                             \
        silentClock.start();                                                                   \
        QVERIFY(call);                                                                         \
        const qint64 took = silentClock.elapsed();                                             \
        qInfo("a silent sound took %lld ms", took);                                 \
        QVERIFY2((output).playedOut() == before && took <= (mostMs),                           \
                 qPrintable(u"took %1 ms"_qs.arg(took)));                                      \
    } while (false)

// The desktop's server starts after the game, then dies and stays away for longer than a
// moment (a new session, a new device): each first sound after it is back is heard.
void TestRealPlayback::aServerThatComesBackIsHeardAtTheNextSound()
{
    if (!PrivateSoundServer::isInstalled())
        QSKIP("pulseaudio or pacat is not installed");
    const QString tone = writeTone(u"tone300.wav"_qs, 300);
    PrivateSoundServer server;
    PulseAudioOutput output(server.address());
    VERIFY_SILENT(output, output.play(tone, {}), 500);
    QVERIFY(server.start());
    VERIFY_HEARD(output, output.play(tone, {}), 300);
    server.kill();
    VERIFY_SILENT(output, output.play(tone, {}), 500);
    QThread::msleep(3500);
    VERIFY_SILENT(output, output.play(tone, {}), 500);
    QVERIFY(server.start());
    VERIFY_HEARD(output, output.play(tone, {}), 300);
    VERIFY_HEARD(output, output.play(tone, {}), 300);
}

// A server that stops answering (kill -STOP) before or during a sound holds neither that sound
// nor Cash Out nor closing for more than the output's bounds; once it answers again, so do we.
void TestRealPlayback::aStalledServerHoldsNothing()
{
    if (!PrivateSoundServer::isInstalled())
        QSKIP("pulseaudio or pacat is not installed");
    const QString tone = writeTone(u"tone300.wav"_qs, 300);
    const QString long1s = writeTone(u"tone1s.wav"_qs, 1000);
    QVERIFY(!writeTone(u"quitting/1.wav"_qs, 300).isEmpty());
    PrivateSoundServer server;
    QVERIFY(server.start());
    const qint64 connectMs = PulseAudioOutput::connectBound.count();
    {
        PulseAudioOutput output(server.address());
        VERIFY_HEARD(output, output.play(tone, {}), 300);
        server.pause();
        VERIFY_SILENT(output, output.play(tone, {}), connectMs + slackMs);
        // Stalled in the middle of a sound: cut off by its bound. A server that was stopped
        // first renders the time it missed at once, so one sound lets it catch up before the
        // sound that is to be stalled starts.
        server.resume();
        QVERIFY(output.play(tone, {}));
        std::jthread staller([&server] {
            std::this_thread::sleep_for(300ms);
            server.pause();
        });
        VERIFY_SILENT(output, output.play(long1s, {}),
                      connectMs + 1000 + PulseAudioOutput::margin.count() + slackMs);
        QElapsedTimer clock;
        clock.start();
        {
            MemorySettingsStore store;
            frmSoundManager manager(store, soundsFolder.path(),
                                    std::make_unique<PulseAudioOutput>(server.address()));
            manager.setPlayStatus(true);
            manager.pumpTheJam(u"startup"_qs); // on the worker, cut off by the closing
            manager.pumpTheJam(u"quitting"_qs);
            QCOMPARE(store.game(storedKeys::quittingCounter), u"2"_qs);
        }
        qInfo("Cash Out and closing on a stalled server took %lld ms", clock.elapsed());
        QVERIFY2(clock.elapsed() <= connectMs + slackMs, qPrintable(QString::number(clock.elapsed())));
    }
    server.resume();
    PulseAudioOutput output(server.address());
    VERIFY_HEARD(output, output.play(tone, {}), 300);
}

// Runs this test again, in a program of its own, with the sound server out of reach.
void TestRealPlayback::quittingWithoutServerStillReturns()
{
    if (qEnvironmentVariableIsSet(childMarker))
        QSKIP("this is the child");
    QTemporaryDir empty;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childMarker), u"1"_qs);
    // A warning about the missing server would be expected here.
    environment.remove(u"QT_FATAL_WARNINGS"_qs);
    environment.insert(u"PULSE_SERVER"_qs, u"unix:"_qs + empty.filePath(u"dead/native"_qs));
    environment.insert(u"XDG_RUNTIME_DIR"_qs, empty.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The folder's test program runs the test named first, then Qt Test's own arguments.
    child.start(QCoreApplication::applicationFilePath(),
                {u"test_real_playback"_qs, u"quittingInChildWithoutServer"_qs});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("QINFO"))
            qInfo("child: %s", line.constData());
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : TestRealPlayback::quittingInChildWithoutServer()"),
             output.constData());
}

void TestRealPlayback::quittingInChildWithoutServer()
{
    if (!qEnvironmentVariableIsSet(childMarker))
        QSKIP("runs only as the child of quittingWithoutServerStillReturns");
    QVERIFY(!writeTone(u"quitting/1.wav"_qs, 1000).isEmpty());
    MemorySettingsStore store;
    frmSoundManager manager(store, soundsFolder.path(), std::make_unique<PulseAudioOutput>());
    manager.setPlayStatus(true);
    QElapsedTimer clock;
    clock.start();
    manager.pumpTheJam(u"quitting"_qs);
    qInfo("quitting with no sound server took %lld ms", clock.elapsed());
    QVERIFY(clock.elapsed() <= 1000 + PulseAudioOutput::margin.count() + slackMs);
    QCOMPARE(store.game(storedKeys::quittingCounter), u"2"_qs);
}

// A test that dies with its private server running (a crash, a sanitizer's report, ctest's time
// limit) leaves no server behind: a copy of this test starts one, says which processes it
// started, and is killed.
void TestRealPlayback::aPrivateServerEndsWithItsTest()
{
    if (qEnvironmentVariableIsSet(holderMarker))
        QSKIP("this is the child");
    if (!PrivateSoundServer::isInstalled())
        QSKIP("pulseaudio or pacat is not installed");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(holderMarker), u"1"_qs);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"test_real_playback"_qs, u"holdAPrivateServerUntilKilled"_qs});
    QByteArray said;
    const auto startedLine = [&said] {
        const qsizetype from = said.indexOf("started:");
        const qsizetype end = from < 0 ? -1 : said.indexOf('\n', from);
        return end < 0 ? QByteArray() : said.mid(from + 8, end - from - 8).trimmed();
    };
    while (startedLine().isEmpty()) {
        QVERIFY2(child.waitForReadyRead(60000), said.constData());
        said += child.readAll();
    }
    const QByteArray line = startedLine();
    QList<qint64> started;
    for (const QByteArray& id : line.split(' '))
        started.push_back(id.toLongLong());
    QCOMPARE(started.size(), 2);
    for (const qint64 id : started)
        QVERIFY2(id > 0 && ::kill(pid_t(id), 0) == 0, line.constData());
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    // Gone, or a zombie that its new parent has yet to reap.
    const auto isRunning = [](qint64 id) {
        QFile status(u"/proc/%1/stat"_qs.arg(id));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray fields = status.readAll();
        return !fields.mid(fields.lastIndexOf(')') + 2).startsWith('Z');
    };
    for (const qint64 id : started)
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(id), 10000);
}

void TestRealPlayback::holdAPrivateServerUntilKilled()
{
    if (!qEnvironmentVariableIsSet(holderMarker))
        QSKIP("runs only as the child of aPrivateServerEndsWithItsTest");
    PrivateSoundServer server;
    QVERIFY(server.start());
    const QList<qint64> ids = server.processIds();
    std::printf("started: %lld %lld\n", ids[0], ids[1]);
    std::fflush(stdout);
    // Killed here; a test that lives on fails.
    QThread::sleep(60);
    QFAIL("the test was not killed");
}

void TestRealPlayback::withoutTheLibraryTheGameIsSilent_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::newRow("no such library") << QByteArray("libtcp-no-such-library.so.0");
    QTest::newRow("a library without libpulse's functions") << QByteArray("libz.so.1");
}

// libpulse is loaded at the first sound: a system without it (or with something else under its
// name) plays nothing, waits for nothing, and goes on, Cash Out's goodbye included.
void TestRealPlayback::withoutTheLibraryTheGameIsSilent()
{
    QFETCH(QByteArray, library);
    const QString tone = writeTone(u"tone300.wav"_qs, 300);
    QVERIFY(!writeTone(u"quitting/1.wav"_qs, 300).isEmpty());
    PulseAudioOutput output({}, library);
    VERIFY_SILENT(output, output.play(tone, {}), slackMs);
    VERIFY_SILENT(output, (output.playAlert({}), true), slackMs);
    MemorySettingsStore store;
    {
        frmSoundManager manager(store, soundsFolder.path(),
                                std::make_unique<PulseAudioOutput>(QByteArray(), library));
        manager.setPlayStatus(true);
        manager.pumpTheJam(u"startup"_qs);
        manager.pumpTheJam(u"quitting"_qs);
    }
    QCOMPARE(store.game(storedKeys::quittingCounter), u"2"_qs);
}

QTEST_GUILESS_MAIN(TestRealPlayback)
#include "test_real_playback.moc"
