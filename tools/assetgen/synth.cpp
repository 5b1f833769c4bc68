// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "synth.h"

#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// One sine component of a voice: its frequency is ratio × the note's, and it fades by exp(-decay ×
// t) independently of the whole note.
struct Partial
{
    double ratio; // of the fundamental
    double level;
    double decay; // per second, 0 for none
};

// A timbre's recipe: its partials, a linear attack and release, and an exponential decay applied
// to every partial.
struct Voice
{
    std::vector<Partial> partials;
    double attack; // seconds
    double release; // seconds
    double decay; // of the whole note, per second
};

Voice voiceOf(Timbre timbre)
{
    switch (timbre) {
    case Timbre::Bell:
        // Bell partials are not whole multiples, and higher ones die faster; e.g. the 2.76 partial
        // at 5 per second is down to exp(-1) ≈ 0.37 after 0.2 s, on top of the note's own decay of
        // 2.6.
        return {{{1, 1, 0}, {2.76, 0.45, 5}, {5.4, 0.25, 9}, {8.9, 0.1, 14}}, 0.003, 0.06, 2.6};
    case Timbre::Brass:
        return {{{1, 1, 0}, {2, 0.55, 0}, {3, 0.4, 0}, {4, 0.25, 0}, {5, 0.15, 0}, {6, 0.08, 0}},
            0.025, 0.07, 0.3};
    case Timbre::Marimba:
        return {{{1, 1, 0}, {3.93, 0.35, 18}, {9.2, 0.1, 30}}, 0.003, 0.05, 5.5};
    case Timbre::Pluck:
        return {{{1, 1, 2}, {2, 0.5, 5}, {3, 0.3, 8}, {4, 0.18, 11}, {5, 0.1, 14}}, 0.003, 0.05,
            2.5};
    case Timbre::Organ:
        return {{{1, 1, 0}, {2, 0.5, 0}, {3, 0.28, 0}, {4, 0.16, 0}}, 0.012, 0.06, 0.2};
    case Timbre::SoftSine:
        return {{{1, 1, 0}, {2, 0.12, 0}, {3, 0.06, 0}}, 0.03, 0.12, 1.0};
    case Timbre::Square:
        return {{{1, 1, 0}, {3, 0.3, 0}, {5, 0.16, 0}, {7, 0.08, 0}, {9, 0.04, 0}}, 0.008, 0.05,
            0.8};
    }
    // Reached only for a value outside the listed enumerators; an empty voice adds silence.
    return {};
}

double frequencyOf(double pitch)
{
    // Equal temperament: pitch 69 gives 440 Hz, 81 gives 880 Hz, and 60 about 261.6 Hz.
    return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
}

// Rises over the attack, holds (decaying), and falls to silence over the release.
double envelope(const Voice& voice, double t, double held)
{
    // Three factors multiply: the note's exponential decay, a linear rise from 0 over the attack,
    // and after the key's held time a linear fall, e.g. Organ with its 0.06 s release is at half
    // level 0.03 s after release.
    double level = std::exp(-voice.decay * t);
    if (t < voice.attack)
        level *= t / voice.attack;
    if (t > held)
        level *= std::max(0.0, 1.0 - (t - held) / voice.release);
    return level;
}

} // namespace

std::uint64_t VariationSource::next()
{
    // splitmix64: small, fast and the same on every machine.
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int VariationSource::pick(int count)
{
    // count must be positive; the result depends only on the seed and the number of draws made
    // before it.
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

double VariationSource::between(double low, double high)
{
    // Keeps the top 53 bits, which a double holds exactly, and scales them to a fraction below 1,
    // so the result lies in [low, high).
    return low + (high - low) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

void SoundMix::ensureLength(std::size_t samples)
{
    // The buffer only grows, padded with silence, so notes and noise can be added in any order of
    // start time.
    if (samples_.size() < samples)
        samples_.resize(samples, 0.0);
}

void SoundMix::add(const Note& note)
{
    const Voice voice = voiceOf(note.timbre);
    const double frequency = frequencyOf(note.pitch);
    // The start is truncated to a whole sample, and the count covers the held length plus the
    // release, e.g. a 0.5 s Brass note gives (0.5 + 0.07) × 22050 = 12568 samples.
    const auto first = static_cast<std::size_t>(note.start * sampleRate);
    const auto count = static_cast<std::size_t>((note.length + voice.release) * sampleRate);
    ensureLength(first + count);
    for (const Partial& partial : voice.partials) {
        // The limit is 0.45 × 22050 = 9922.5 Hz; e.g. a Bell at pitch 96 (about 2093 Hz) keeps its
        // 2.76 partial but drops 5.4 and 8.9.
        if (frequency * partial.ratio > sampleRate * 0.45)
            continue; // above what the file can carry
        const double step = twoPi * frequency * partial.ratio / sampleRate;
        // Every partial of every note starts at phase 0 at the note's first sample.
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double fade = partial.decay > 0 ? std::exp(-partial.decay * t) : 1.0;
            samples_[first + i] += note.loudness * partial.level * fade
                * envelope(voice, t, note.length) * std::sin(step * static_cast<double>(i));
        }
    }
}

void SoundMix::addNoise(double start, double length, double loudness, double brightness,
    double flutterHz, VariationSource& variation)
{
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    ensureLength(first + count);
    // A one-pole low-pass: the duller the noise, the lower its corner.
    const double smoothing = 0.03 + 0.9 * brightness;
    double filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        filtered += smoothing * (variation.between(-1, 1) - filtered);
        // With flutter the level swings between 0 and 1 at flutterHz; without it stays at 1.
        const double shake = flutterHz > 0 ? 0.5 + 0.5 * std::sin(twoPi * flutterHz * t) : 1.0;
        // A 2 ms linear rise, multiplied by a linear fall to zero at the end of the burst.
        const double shape = std::min(1.0, t / 0.002) * (1.0 - t / length);
        samples_[first + i] += loudness * shake * shape * filtered;
    }
}

std::vector<std::int16_t> SoundMix::finish(double peakDb) const
{
    std::vector<double> faded = samples_;
    // The ramps are 1/50 s, i.e. 441 samples, or half the buffer if it is shorter, so the two
    // ramps never overlap.
    const std::size_t edge = std::min<std::size_t>(faded.size() / 2, sampleRate / 50);
    for (std::size_t i = 0; i < edge; ++i) {
        const double ramp = static_cast<double>(i) / static_cast<double>(edge);
        faded[i] *= ramp;
        faded[faded.size() - 1 - i] *= ramp;
    }
    double peak = 0;
    for (const double s : faded)
        peak = std::max(peak, std::abs(s));
    const double target = 32767.0 * std::pow(10.0, peakDb / 20.0);
    // A silent mix keeps a gain of 0 instead of dividing by zero; e.g. -3 dB gives a target of
    // about 32767 × 0.708 ≈ 23197.
    const double gain = peak > 0 ? target / peak : 0;
    std::vector<std::int16_t> pcm(faded.size());
    // The peak sample maps to the target, so for peakDb of 0 or below every rounded sample fits in
    // 16 bits.
    std::transform(faded.begin(), faded.end(), pcm.begin(), [gain](double s) {
        return static_cast<std::int16_t>(std::lround(s * gain));
    });
    return pcm;
}
