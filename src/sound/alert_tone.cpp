// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/alert_tone.h"

#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
constexpr int sampleRate = 22050;
constexpr int noteMilliseconds = 120;

void appendNote(QByteArray& samples, double frequency)
{
    // At 22050 Hz, 120 ms gives 22050 * 120 / 1000 = 2646 frames; the multiplication comes first,
    // so the integer result is exact.
    const int frames = sampleRate * noteMilliseconds / 1000;
    for (int i = 0; i < frames; ++i) {
        // The fade falls from 1 at the first frame to 1/2646 at the last, so each note ends near
        // silence.
        const double fade = 1.0 - static_cast<double>(i) / frames;
        const double wave = std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate);
        const auto sample = static_cast<std::int16_t>(9000.0 * fade * wave);
        char bytes[2];
        qToLittleEndian(sample, bytes);
        samples.append(bytes, 2);
    }
}
} // namespace

WaveSound alertTone()
{
    WaveSound tone;
    tone.format = WaveFormat{sampleRate, 1, 16};
    // The two notes of 2646 mono 16-bit frames come to 10584 bytes in all.
    appendNote(tone.samples, 880.0);
    appendNote(tone.samples, 660.0);
    return tone;
}
