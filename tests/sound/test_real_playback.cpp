// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/frm_sound_manager.h"
#include "sound/qt_audio_output.h"
#include "sound/sound_worker.h"

#include "support/memory_settings_store.h"
#include "sound/wave_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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
