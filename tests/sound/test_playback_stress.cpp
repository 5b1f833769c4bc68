// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/pulse_audio_output.h"
#include "sound/sound_worker.h"

#include "sound/private_sound_server.h"
#include "sound/wave_writer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {
// Short sounds, as most of the game's are: each one runs its sink dry at its end, over and over.
constexpr int soundMs = 150;
constexpr int naturalEnds = 300;
constexpr int cutOffs = 60;
// A sound cut off by the bound instead of ending by itself takes at least this long.
constexpr qint64 boundMs = soundMs + PulseAudioOutput::margin.count();

int environmentCount(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber && value > 0 ? value : fallback;
}
} // namespace

// Many short sounds through the real output on a real sound server (scripts/with-sound-server
// starts one), each played to its end or cut off by the next, as in a long game. A sound's
// connection must never be taken down while the server may still answer it: a fault here is
// a crash or, under valgrind, a read of freed memory.
class TestPlaybackStress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manySoundsPlayToTheirEnd();
    void manySoundsAreCutOffByTheNext();

private:
    QTemporaryDir folder;
    QString tone;
};

void TestPlaybackStress::initTestCase()
{
    if (!soundServerPlays())
        QSKIP("no sound server plays: scripts/with-sound-server starts one");
    QVERIFY(folder.isValid());
    tone = folder.filePath(u"short.wav"_qs);
    QVERIFY(writeFile(tone, toneWave(soundMs)));
}

// TCP_STRESS_SOUNDS plays more (or fewer) sounds in a run by hand; past about 1500 sounds the
// test also needs a longer QTEST_FUNCTION_TIMEOUT (in ms) than Qt Test's five minutes.
void TestPlaybackStress::manySoundsPlayToTheirEnd()
{
    const int count = environmentCount("TCP_STRESS_SOUNDS", naturalEnds);
    PulseAudioOutput output;
    int early = 0;
    int bounded = 0;
    qint64 longest = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(output.play(tone, {}));
        const qint64 elapsed = clock.elapsed();
        longest = std::max(longest, elapsed);
        early += elapsed < soundMs - 50 ? 1 : 0;
        bounded += elapsed >= boundMs ? 1 : 0;
    }
    qInfo("%d sounds of %d ms played in %lld ms; the longest took %lld ms", count, soundMs,
          all.elapsed(), longest);
    QCOMPARE(early, 0);
    // Every sound ended by itself, none by the bound that only a silent server meets.
    QCOMPARE(bounded, 0);
    QCOMPARE(output.playedOut(), count);
}

// The worker cuts a sound off when the next is asked for, at any point of the sound.
void TestPlaybackStress::manySoundsAreCutOffByTheNext()
{
    PulseAudioOutput output;
    SoundWorker worker;
    std::atomic<int> started = 0;
    std::atomic<int> played = 0;
    for (int i = 0; i < cutOffs; ++i) {
        worker.runMethod([&](std::stop_token stop) {
            ++started;
            if (output.play(tone, stop))
                ++played;
        });
        QThread::msleep(static_cast<unsigned long>(i * 7 % (soundMs + 40)));
    }
    worker.stopThread();
    QVERIFY(!worker.isBusy());
    // A request replaced before it started is dropped; every one that started was played.
    QVERIFY(started.load() > 0);
    QCOMPARE(played.load(), started.load());
}

QTEST_GUILESS_MAIN(TestPlaybackStress)
#include "test_playback_stress.moc"
