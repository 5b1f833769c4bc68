// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/audio_output.h"
#include "sound/wave_file.h"

#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// An audio output that writes down what it was asked to play instead of playing it. The
// record is shared, so a test can still read it after the manager that owned the output
// is gone. A sound whose path contains `holdMarker` plays until it is stopped. With
// `readsFiles`, a file plays only if it reads as a WAV file, as with the real output.
class RecordingOutput : public AudioOutput
{
public:
    struct Record
    {
        std::mutex mutex;
        std::condition_variable_any changed;
        QStringList plays;
        int cutOff = 0;
        bool areFilesReadable = true;
        bool readsFiles = false;
        QString holdMarker;
    };

    static inline const QString alert = QStringLiteral("(alert)");

    explicit RecordingOutput(std::shared_ptr<Record> record) : record(std::move(record)) {}

    bool play(const QString& path, std::stop_token stop) override
    {
        std::unique_lock lock(record->mutex);
        if (!record->areFilesReadable || (record->readsFiles && !readWaveFile(path)))
            return false;
        record->plays.append(path);
        record->changed.notify_all();
        if (!record->holdMarker.isEmpty() && path.contains(record->holdMarker)) {
            // Bounded, so that a stop that never comes fails the test instead of hanging it.
            record->changed.wait_for(lock, stop, std::chrono::seconds(20), [] { return false; });
            if (stop.stop_requested())
                ++record->cutOff;
            record->changed.notify_all();
        }
        return true;
    }

    void playAlert(std::stop_token) override
    {
        const std::lock_guard lock(record->mutex);
        record->plays.append(alert);
        record->changed.notify_all();
    }

private:
    std::shared_ptr<Record> record;
};

// The plays recorded so far, once there are at least `count` of them (or after a generous wait).
inline QStringList waitForPlays(RecordingOutput::Record& record, qsizetype count)
{
    std::unique_lock lock(record.mutex);
    record.changed.wait_for(lock, std::chrono::seconds(10),
                            [&] { return record.plays.size() >= count; });
    return record.plays;
}
