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

// An audio output that reads each file as the real one does and writes down what it would
// have played: the path of a readable WAV file, or the alert for one that cannot be played.
// The record is shared, so it outlives the manager that owns the output.
class CheckingOutput : public AudioOutput
{
public:
    struct Record
    {
        std::mutex mutex;
        std::condition_variable_any changed;
        QStringList plays;
    };

    static inline const QString alert = QStringLiteral("(alert)");

    explicit CheckingOutput(std::shared_ptr<Record> record) : record(std::move(record)) {}

    bool play(const QString& path, std::stop_token) override
    {
        if (!readWaveFile(path))
            return false;
        add(path);
        return true;
    }

    void playAlert(std::stop_token) override { add(alert); }

private:
    void add(const QString& play)
    {
        const std::lock_guard lock(record->mutex);
        record->plays.append(play);
        record->changed.notify_all();
    }

    std::shared_ptr<Record> record;
};

// The plays so far, once there are at least `count` of them (or after a generous wait).
inline QStringList playsOnceThere(CheckingOutput::Record& record, qsizetype count)
{
    std::unique_lock lock(record.mutex);
    record.changed.wait_for(lock, std::chrono::seconds(10),
                            [&] { return record.plays.size() >= count; });
    return record.plays;
}
