// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// The instruments the game's sounds are played on, all made from sine partials and noise.
enum class Timbre { Bell, Brass, Marimba, Pluck, Organ, SoftSine, Square };

struct Note
{
    double start; // seconds
    double length; // seconds the key is held; the note then fades out
    double pitch; // MIDI note number, 69 = A 440 Hz
    double loudness; // 0 to 1
    Timbre timbre;
};

// A deterministic source of variety: the same seed always gives the same sound.
class VariationSource
{
public:
    explicit VariationSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int pick(int count); // 0 to count - 1
    double between(double low, double high);

private:
    std::uint64_t state_;
};

// Notes and noise are mixed into one buffer, then faded and levelled once at the end.
class SoundMix
{
public:
    void add(const Note& note);
    // A burst of noise, brightness 0 (dull thud) to 1 (hiss), shaken at flutterHz if not 0.
    void addNoise(double start, double length, double loudness, double brightness,
        double flutterHz, VariationSource& variation);
    // Fades both ends so nothing clicks and scales the peak to peakDb below full scale.
    std::vector<std::int16_t> finish(double peakDb) const;

private:
    void ensureLength(std::size_t samples);
    std::vector<double> samples_;
};
