// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/pulse_audio_output.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

// Whether the sound server the game would use plays a sound to its end (scripts/with-sound-server
// starts one for the tests).
inline bool soundServerPlays()
{
    PulseAudioOutput output;
    output.playAlert({});
    return output.playedOut() == 1;
}

// A PulseAudio daemon of a test's own, playing into a null sink, that the test may stop, kill
// and start again at the same address, as a desktop's sound server comes and goes.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        QDir(folder.path()).mkpath(u"home"_qs);
        QDir(folder.path()).mkpath(u"runtime"_qs);
        QFile::setPermissions(folder.filePath(u"runtime"_qs),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~PrivateSoundServer() { kill(); }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    static bool isInstalled()
    {
        return !QStandardPaths::findExecutable(u"pulseaudio"_qs).isEmpty()
            && !QStandardPaths::findExecutable(u"pacat"_qs).isEmpty();
    }

    // The address a client connects to, the same from one start to the next.
    QByteArray address() const { return "unix:" + QFile::encodeName(socketPath()); }

    // Starts the daemon and waits until it answers; false if it did not within 10 s.
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_qs, folder.filePath(u"home"_qs));
        environment.insert(u"XDG_RUNTIME_DIR"_qs, folder.filePath(u"runtime"_qs));
        environment.insert(u"XDG_CONFIG_HOME"_qs, folder.filePath(u"home/.config"_qs));
        environment.remove(u"PULSE_SERVER"_qs);
        daemon.setProcessEnvironment(environment);
        endWithTheTest(daemon);
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon.setStandardOutputFile(QProcess::nullDevice());
        daemon.start(u"pulseaudio"_qs,
                     {u"--daemonize=no"_qs, u"-n"_qs, u"--exit-idle-time=-1"_qs,
                      u"--disallow-exit"_qs, u"--log-level=error"_qs,
                      u"--load=module-null-sink"_qs,
                      u"--load=module-native-protocol-unix auth-anonymous=1 socket="_qs
                          + socketPath()});
        if (!daemon.waitForStarted(10000))
            return false;
        // A null sink with nothing to play renders 2-second blocks of silence, and a new sound
        // would wait for the block to end, as no sound card makes it wait. A silent stream at
        // a short latency keeps the sink at short blocks (as scripts/with-sound-server does).
        QProcessEnvironment keeperEnvironment = QProcessEnvironment::systemEnvironment();
        keeperEnvironment.insert(u"PULSE_SERVER"_qs, QString::fromUtf8(address()));
        keeper.setProcessEnvironment(keeperEnvironment);
        endWithTheTest(keeper);
        keeper.setStandardOutputFile(QProcess::nullDevice());
        keeper.setStandardErrorFile(QProcess::nullDevice());
        // Until the server answers, a sound returns at once; then, until the sink is at short
        // blocks, it takes much longer than the alert's 240 ms.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            PulseAudioOutput probe(address());
            QElapsedTimer clock;
            clock.start();
            probe.playAlert({});
            if (probe.playedOut() == 1 && keeper.state() == QProcess::NotRunning) {
                keeper.start(u"pacat"_qs, {u"--playback"_qs, u"--raw"_qs, u"--latency-msec=20"_qs,
                                           u"--volume=0"_qs, u"--client-name=keep-awake"_qs,
                                           u"/dev/zero"_qs});
                keeper.waitForStarted(10000);
            } else if (probe.playedOut() == 1 && clock.elapsed() < 600) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    // The processes it started: the daemon and the stream that keeps its sink awake.
    QList<qint64> processIds() const { return {daemon.processId(), keeper.processId()}; }

    // The server stops answering but keeps its socket, as with kill -STOP.
    void pause() { signal(SIGSTOP); }
    void resume() { signal(SIGCONT); }
    // Gone at once, without a word to its clients.
    void kill()
    {
        if (daemon.state() == QProcess::NotRunning)
            return;
        signal(SIGKILL);
        daemon.waitForFinished(10000);
        keeper.kill();
        keeper.waitForFinished(10000);
    }

private:
    // The daemon never ends by itself (it must not while a test stops and starts it), so a test
    // that dies before its destructor runs (a crash, a sanitizer's report, ctest's time limit)
    // takes it and its keeper down with it: the kernel kills them when the test's thread that
    // started them ends. The tests start them from their main thread.
    static void endWithTheTest(QProcess& process)
    {
        const pid_t test = ::getpid();
        process.setChildProcessModifier([test] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The test may have died before the line above.
            if (::getppid() != test)
                ::_exit(1);
        });
    }

    QString socketPath() const { return folder.filePath(u"native"_qs); }
    void signal(int number)
    {
        if (daemon.processId() > 0)
            ::kill(pid_t(daemon.processId()), number);
    }

    QTemporaryDir folder;
    QProcess daemon;
    // Keeps the sink awake; ends with the daemon.
    QProcess keeper;
};
