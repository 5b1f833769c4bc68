// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound_designs.h"

double playSteps(SoundMix& mix, const Phrase& phrase, const std::vector<Step>& steps,
    double start)
{
    double time = start;
    for (const Step& step : steps) {
        // Each note is held for 90% of its length and time advances by the full length, so notes
        // are separated by short gaps; e.g. 1.5 beats at 0.4 s is held 0.54 s and the next note
        // starts 0.6 s later.
        const double length = step.beats * phrase.beatSeconds;
        mix.add({time, length * 0.9, phrase.tonic + step.interval, phrase.loudness,
            phrase.timbre});
        time += length;
    }
    return time;
}

void playChord(SoundMix& mix, const Phrase& phrase, const std::vector<double>& intervals,
    double start, double length)
{
    // The phrase's loudness is split among the notes and boosted by 1.6; e.g. three notes at 0.35
    // get 0.35 / 3 × 1.6 ≈ 0.187 each.
    const double each = phrase.loudness / static_cast<double>(intervals.size()) * 1.6;
    for (const double interval : intervals)
        mix.add({start, length, phrase.tonic + interval, each, phrase.timbre});
}

VariationSource variationFor(int folderKey, int number)
{
    // The folder key and the number are multiplied by large factors and added, so each folder and
    // file number starts from its own seed.
    VariationSource variation(static_cast<std::uint64_t>(folderKey) * 1000003u
        + static_cast<std::uint64_t>(number) * 7919u);
    // The first value is drawn and thrown away before the source is handed to the design.
    variation.next();
    return variation;
}
