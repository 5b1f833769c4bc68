// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// The samples of a PCM WAV file and how to play them.
struct WaveSound
{
    QAudioFormat format;
    QByteArray samples;

    std::chrono::milliseconds length() const;
};

// Reads a PCM WAV file of 8- or 16-bit samples, mono or stereo. Nothing when the file is
// missing or is not such a file. A data chunk cut short by a truncated file plays the frames
// that are there.
std::optional<WaveSound> readWaveFile(const QString& path);
std::optional<WaveSound> parseWave(const QByteArray& bytes);
