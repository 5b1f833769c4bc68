// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// The sounds that open and close the game and the about box.
#include "sound_designs.h"

#include <array>

namespace {

// Peak level given to mix.finish for the fanfare, in dB below full scale; the farewell and the
// jingle pass their own levels to finish directly.
constexpr double loudPeakDb = -1.5;

// Five start-up figures as semitones above the tonic and lengths in beats; each ends on the octave
// (12) with its longest note, which is where the harmony chord is laid under it.
const std::array<std::vector<Step>, 5> fanfares{{
    {{0, 0.5}, {4, 0.5}, {7, 0.5}, {12, 1.5}},
    {{7, 0.33}, {7, 0.33}, {7, 0.34}, {12, 1.5}},
    {{0, 0.5}, {7, 0.5}, {4, 0.25}, {7, 0.25}, {12, 1.5}},
    {{-5, 0.5}, {0, 0.5}, {4, 0.5}, {7, 0.5}, {12, 1.0}},
    {{0, 0.25}, {0, 0.25}, {4, 0.5}, {7, 0.5}, {4, 0.25}, {12, 1.25}},
}};

// Five farewell figures, each coming to rest on the tonic (0) with a long last note, under which
// the pad chord is played.
const std::array<std::vector<Step>, 5> farewells{{
    {{12, 0.75}, {7, 0.75}, {4, 0.75}, {0, 1.75}},
    {{7, 0.5}, {5, 0.5}, {4, 0.5}, {2, 0.5}, {0, 1.75}},
    {{7, 1.0}, {0, 2.0}},
    {{4, 0.5}, {2, 0.5}, {7, 1.0}, {0, 1.75}},
    {{12, 0.5}, {11, 0.5}, {7, 0.5}, {5, 0.5}, {0, 1.5}},
}};

} // namespace

Pcm startupFanfare(int number)
{
    // The draws below come in a fixed order from the seed for folder 1 and this number, so the
    // same number always gives the same fanfare. The timbre is not drawn but taken from number %
    // 4, so numbers four apart share an instrument, and slots 0 and 3 are both Brass.
    VariationSource variation = variationFor(1, number);
    const std::array<Timbre, 4> timbres{Timbre::Brass, Timbre::Square, Timbre::Organ,
        Timbre::Brass};
    // Tonic is MIDI 58 to 67; the beat comes from a tempo of 125 to 170 per minute, e.g. 150 gives
    // 60 / 150 = 0.4 s.
    const Phrase lead{58.0 + variation.pick(10), 60.0 / variation.between(125, 170), 0.8,
        timbres[static_cast<std::size_t>(number % 4)]};
    SoundMix mix;
    const auto& steps = fanfares[static_cast<std::size_t>(variation.pick(5))];
    const double end = playSteps(mix, lead, steps, 0.02);
    // Length of the final step, e.g. 1.5 beats at 0.4 s = 0.6 s; the chord starts with that note
    // and lasts 90% of it.
    const double lastLength = steps.back().beats * lead.beatSeconds;
    Phrase harmony = lead;
    harmony.loudness = 0.45;
    playChord(mix, harmony, {4, 7}, end - lastLength, lastLength * 0.9);
    Phrase bass = lead;
    // Two octaves down, the bass holds the tonic from the start until 0.1 s before the lead ends.
    bass.tonic -= 24;
    bass.timbre = Timbre::Organ;
    bass.loudness = 0.5;
    playChord(mix, bass, {0}, 0.02, end - 0.1);
    return mix.finish(loudPeakDb);
}

Pcm quittingFarewell(int number)
{
    VariationSource variation = variationFor(2, number);
    const std::array<Timbre, 4> timbres{Timbre::Bell, Timbre::SoftSine, Timbre::Marimba,
        Timbre::Organ};
    // Tonic 62 to 70, and a slower tempo of 90 to 120 per minute than the fanfare.
    const Phrase lead{62.0 + variation.pick(9), 60.0 / variation.between(90, 120), 0.7,
        timbres[static_cast<std::size_t>(number % 4)]};
    SoundMix mix;
    const auto& steps = farewells[static_cast<std::size_t>(variation.pick(5))];
    const double end = playSteps(mix, lead, steps, 0.02);
    Phrase pad = lead;
    pad.timbre = Timbre::SoftSine;
    pad.tonic -= 12;
    pad.loudness = 0.35;
    const double lastLength = steps.back().beats * lead.beatSeconds;
    playChord(mix, pad, {0, 4, 7}, end - lastLength, lastLength * 0.85);
    return mix.finish(-3.0);
}

Pcm aboutJingle()
{
    // No variation here: pitch 67 with 0.16 s beats; the lead's nine beats last 1.44 s after the
    // 0.02 s start.
    const Phrase lead{67, 0.16, 0.7, Timbre::Marimba};
    SoundMix mix;
    const double end = playSteps(mix, lead,
        {{0, 1}, {4, 1}, {7, 1}, {9, 1}, {7, 2}, {12, 3}}, 0.02);
    Phrase bass = lead;
    bass.tonic -= 24;
    bass.timbre = Timbre::Pluck;
    // The bass also totals nine beats on the same beat length, so it ends together with the lead.
    playSteps(mix, bass, {{0, 2}, {7, 2}, {5, 2}, {0, 3}}, 0.02);
    Phrase chord = lead;
    chord.timbre = Timbre::Bell;
    chord.loudness = 0.4;
    // The chord starts 0.45 s before the lead's end time, one octave above the lead's tonic.
    playChord(mix, chord, {12, 16, 19}, end - 0.45, 0.4);
    return mix.finish(-2.0);
}
