// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// How the samples of a sound are laid out: little-endian, channels interleaved; 8-bit
// samples are unsigned, 16-bit ones signed.
struct WaveFormat
{
    int sampleRate = 22050;
    int channels = 1;
    int bitsPerSample = 16;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    std::chrono::microseconds durationOf(qsizetype bytes) const;
};

// The samples of a PCM WAV file and how to play them.
struct WaveSound
{
    WaveFormat format;
    QByteArray samples;

    std::chrono::milliseconds length() const;
};

// Reads a PCM WAV file of 8- or 16-bit samples, mono or stereo. Nothing when the file is
// missing or is not such a file. A data chunk cut short by a truncated file plays the frames
// that are there.
std::optional<WaveSound> readWaveFile(const QString& path);
std::optional<WaveSound> parseWave(const QByteArray& bytes);
