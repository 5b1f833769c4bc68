// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/frm_sound_manager.h"
#include "sound/qt_audio_output.h"
#include "sound/sound_server_probe.h"
#include "sound/sound_worker.h"

#include "support/memory_settings_store.h"
#include "sound/wave_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QAudioDevice>
#include <QAudioSink>
#include <QTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {
// Set in the copy of this test that runs with no sound server.
const char childMarker[] = "TCP_SOUND_TEST_WITHOUT_SERVER";
// Generous ranges where only the order of events matters.
constexpr qint64 slackMs = 3000;
// How late the end of a sound may be seen. The wait ends when the server has played the sound
// out: well inside this, and well before the bound that only a server that never drains meets
// (QtAudioOutput::margin). scripts/with-sound-server keeps its sink awake, so a sound starts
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
    void stuckAudioThreadHoldsNoSound();
    void stuckAudioThreadHoldsNoClose();
    void probeFollowsTheServerSocket();
    void aServerThatComesLaterIsFound();
    void quittingWithoutServerStillReturns();
    void quittingInChildWithoutServer();

private:
    QString writeTone(const QString& relativePath, int milliseconds);

    QTemporaryDir soundsFolder;
};

void TestRealPlayback::initTestCase()
{
    QVERIFY(soundsFolder.isValid());
}

// A macro, so that the skip leaves the test function itself.
#define REQUIRE_SOUND_SERVER()                                                                 \
    do {                                                                                       \
        if (qEnvironmentVariableIsSet(childMarker))                                            \
            QSKIP("runs only in the test with a sound server");                                \
        if (QMediaDevices::audioOutputs().isEmpty())                                           \
            QSKIP("no audio output: no sound server is reachable (scripts/with-sound-server "  \
                  "starts one)");                                                              \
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
    QtAudioOutput output;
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
    QtAudioOutput output;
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
    QtAudioOutput output;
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
    frmSoundManager manager(store, soundsFolder.path(), std::make_unique<QtAudioOutput>());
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
    QtAudioOutput output;
    QVERIFY(!output.play(soundsFolder.filePath(u"nothing/99.wav"_qs), {}));
    QElapsedTimer clock;
    clock.start();
    output.playAlert({});
    qInfo("the alert took %lld ms", clock.elapsed());
    QVERIFY(clock.elapsed() >= 150);
    QVERIFY(clock.elapsed() <= 250 + slackMs);
}

namespace {
// A sink start that sticks until the test lets it go, as Qt 6.4's PulseAudio sink sticks for
// good once a stalled server has let its stream fail.
struct Gate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool isOpen = false;

    void pass()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isOpen; });
    }
    void open()
    {
        const std::lock_guard lock(mutex);
        isOpen = true;
        changed.notify_all();
    }
};
} // namespace

// The first sound sticks in its start: it is given up within its bound, the sounds stay
// silent for the retry delay, and then play on a new audio thread. With the goodbye stuck,
// Cash Out still goes on at once.
void TestRealPlayback::stuckAudioThreadHoldsNoSound()
{
    REQUIRE_SOUND_SERVER();
    const QString tone = writeTone(u"tone300.wav"_qs, 300);
    QVERIFY(!writeTone(u"quitting/1.wav"_qs, 300).isEmpty());
    const auto gate = std::make_shared<Gate>();
    auto starts = std::make_shared<std::atomic<int>>(0);
    const auto stickOnce = [gate, starts](int stuck) {
        return [gate, starts, stuck](QAudioSink& sink, QIODevice& source) {
            if (starts->fetch_add(1) == stuck)
                gate->pass();
            else
                sink.start(&source);
        };
    };
    const qint64 boundMs = 300 + QtAudioOutput::margin.count() + QtAudioOutput::answerBound.count();
    {
        constexpr std::chrono::milliseconds retryDelay{1000};
        QtAudioOutput output(stickOnce(0), retryDelay);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(output.play(tone, {}));
        qInfo("a sound stuck in its start was given up after %lld ms", clock.elapsed());
        QVERIFY2(clock.elapsed() <= boundMs + slackMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(output.leftBehind(), 1);
        clock.restart();
        QVERIFY(output.play(tone, {}));
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(starts->load(), 1);
        std::this_thread::sleep_for(retryDelay);
        clock.restart();
        QVERIFY(output.play(tone, {}));
        qInfo("after the retry delay, a sound played for %lld ms", clock.elapsed());
        QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() <= 300 + playedOutMs,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(starts->load(), 2);
        QCOMPARE(output.leftBehind(), 1);
    }
    starts->store(0);
    {
        MemorySettingsStore store;
        QElapsedTimer clock;
        clock.start();
        {
            frmSoundManager manager(store, soundsFolder.path(), std::make_unique<QtAudioOutput>(stickOnce(0)));
            manager.setPlayStatus(true);
            manager.pumpTheJam(u"quitting"_qs);
        }
        qInfo("Cash Out with its goodbye stuck took %lld ms", clock.elapsed());
        QVERIFY2(clock.elapsed() <= boundMs + slackMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(store.game(storedKeys::quittingCounter), u"2"_qs);
    }
    gate->open();
}

// The audio thread sticks after a sound has played: closing waits for it only a moment.
void TestRealPlayback::stuckAudioThreadHoldsNoClose()
{
    REQUIRE_SOUND_SERVER();
    const QString tone = writeTone(u"tone300.wav"_qs, 300);
    const auto gate = std::make_shared<Gate>();
    auto output = std::make_unique<QtAudioOutput>([gate](QAudioSink& sink, QIODevice& source) {
        sink.start(&source);
        // On the audio thread, a while after the sound has ended.
        QTimer::singleShot(1000, [gate] { gate->pass(); });
    });
    QVERIFY(output->play(tone, {}));
    QThread::msleep(1300);
    QCOMPARE(output->leftBehind(), 0);
    QElapsedTimer clock;
    clock.start();
    output.reset();
    qInfo("closing with the audio thread stuck took %lld ms", clock.elapsed());
    QVERIFY2(clock.elapsed() <= QtAudioOutput::answerBound.count() + slackMs,
             qPrintable(QString::number(clock.elapsed())));
    gate->open();
}

// The probe answers whether something listens on the socket the sound library would try.
void TestRealPlayback::probeFollowsTheServerSocket()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"native"_qs);
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(path));
    QCOMPARE(soundServerSocket(), path);
    QVERIFY(!soundServerAnswers()); // nothing there
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    QCOMPARE(::listen(listener, 4), 0);
    QVERIFY(soundServerAnswers());
    ::close(listener);
    QVERIFY(!soundServerAnswers()); // the socket file is left, but nobody answers
    qputenv("PULSE_SERVER", "tcp:sound.example:4713");
    QVERIFY(soundServerAnswers()); // left to the library
    if (saved.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}

// Until a server answers, sounds are silent and Qt's audio is left alone (Qt 6.4 would give up
// on it for the whole run); the first sound after the server has come is heard.
void TestRealPlayback::aServerThatComesLaterIsFound()
{
    REQUIRE_SOUND_SERVER();
    const QString tone = writeTone(u"tone300.wav"_qs, 300);
    auto isThere = std::make_shared<std::atomic<bool>>(false);
    auto starts = std::make_shared<std::atomic<int>>(0);
    QtAudioOutput output(
        [starts](QAudioSink& sink, QIODevice& source) {
            ++*starts;
            sink.start(&source);
        },
        QtAudioOutput::retryAfter, [isThere] { return isThere->load(); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(output.play(tone, {}));
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(starts->load(), 0);
    isThere->store(true);
    clock.restart();
    QVERIFY(output.play(tone, {}));
    qInfo("once the server answers, a sound played for %lld ms", clock.elapsed());
    QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() <= 300 + playedOutMs,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(starts->load(), 1);
}

// Runs this test again, in a program of its own, with the sound server out of reach.
void TestRealPlayback::quittingWithoutServerStillReturns()
{
    if (qEnvironmentVariableIsSet(childMarker))
        QSKIP("this is the child");
    QTemporaryDir empty;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childMarker), u"1"_qs);
    // Qt warns that it cannot reach the server: expected here.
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
    frmSoundManager manager(store, soundsFolder.path(), std::make_unique<QtAudioOutput>());
    manager.setPlayStatus(true);
    QElapsedTimer clock;
    clock.start();
    manager.pumpTheJam(u"quitting"_qs);
    qInfo("quitting with no sound server took %lld ms", clock.elapsed());
    QVERIFY(clock.elapsed() <= 1000 + QtAudioOutput::margin.count() + slackMs);
    QCOMPARE(store.game(storedKeys::quittingCounter), u"2"_qs);
}

QTEST_GUILESS_MAIN(TestRealPlayback)
#include "test_real_playback.moc"
