// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// The sounds that end a played hand, from the big jackpot run down to the quiet "nothing".
#include "sound_designs.h"

#include <array>

namespace {

// Four rising scales as semitones above the tonic; playRun gives each note one beat.
const std::array<std::vector<double>, 4> climbingScales{{
    {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19},
    {0, 4, 7, 12, 16, 19, 24},
    {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24},
    {0, 4, 7, 11, 12, 16, 19, 23, 24},
}};

// Takes the timbre at a drawn index, so it consumes one draw from the variation; the list must not
// be empty.
Timbre oneOf(VariationSource& variation, std::initializer_list<Timbre> timbres)
{
    return *(timbres.begin() + variation.pick(static_cast<int>(timbres.size())));
}

// Each note of the scale in turn, evenly spaced; returns the end of the run.
double playRun(SoundMix& mix, const Phrase& phrase, const std::vector<double>& scale,
    double start)
{
    // Each scale degree becomes a one-beat step, so the phrase's beatSeconds is the spacing
    // between notes.
    std::vector<Step> steps;
    for (const double interval : scale)
        steps.push_back({interval, 1});
    return playSteps(mix, phrase, steps, start);
}

} // namespace

Pcm bigWinFlourish(int number)
{
    VariationSource variation = variationFor(3, number);
    // The draws happen in this order (scale, tonic, beat, timbre, then the chord timbre);
    // reordering them changes the sound made for every number.
    const auto& scale = climbingScales[static_cast<std::size_t>(variation.pick(4))];
    // The beat is drawn directly in seconds; e.g. the 12-note first scale at 0.08 s runs for 0.96
    // s.
    const Phrase run{60.0 + variation.pick(8), variation.between(0.065, 0.095), 0.7,
        oneOf(variation, {Timbre::Pluck, Timbre::Marimba, Timbre::Square, Timbre::Bell})};
    SoundMix mix;
    const double end = playRun(mix, run, scale, 0.02);
    Phrase chord = run;
    chord.tonic += 12;
    chord.timbre = oneOf(variation, {Timbre::Brass, Timbre::Organ, Timbre::Bell});
    chord.loudness = 0.8;
    // A major chord with the octave, one octave above the run, starts the moment the run ends and
    // lasts 0.7 s.
    playChord(mix, chord, {0, 4, 7, 12}, end, 0.7);
    Phrase sparkle = run;
    sparkle.tonic += 24;
    sparkle.timbre = Timbre::Bell;
    sparkle.loudness = 0.3;
    // Sparkle begins 0.1 s after the run, two octaves above its tonic, and lasts five beats of the
    // run's beat length.
    playSteps(mix, sparkle, {{7, 1}, {12, 1}, {16, 1}, {19, 2}}, end + 0.1);
    return mix.finish(-1.5);
}

Pcm smallWinChime(int number)
{
    VariationSource variation = variationFor(4, number);
    // Five short figures, each ending on a four-beat note that rings out.
    const std::array<std::vector<Step>, 5> chimes{{
        {{0, 1}, {7, 4}},
        {{4, 1}, {7, 1}, {12, 4}},
        {{0, 1}, {4, 1}, {7, 4}},
        {{7, 1}, {12, 4}},
        {{0, 1}, {12, 4}},
    }};
    // Tonic 72 to 81 and beat 0.08 to 0.12 s; e.g. the first chime at 0.1 s lasts 0.5 s.
    const Phrase phrase{72.0 + variation.pick(10), variation.between(0.08, 0.12), 0.8,
        oneOf(variation, {Timbre::Bell, Timbre::Marimba, Timbre::Pluck})};
    SoundMix mix;
    playSteps(mix, phrase, chimes[static_cast<std::size_t>(variation.pick(5))], 0.01);
    return mix.finish(-3.0);
}

Pcm nothingFigure(int number)
{
    VariationSource variation = variationFor(5, number);
    const std::array<std::vector<Step>, 4> figures{{
        {{0, 1}, {-3, 2}},
        {{0, 1}, {-1, 1}, {-5, 2}},
        {{-2, 1}, {-7, 2}},
        {{3, 1}, {0, 2}},
    }};
    // Low tonic 48 to 56, slower beats of 0.18 to 0.25 s, falling figures, and finish at -9 dB so
    // it sits well below the wins.
    const Phrase phrase{48.0 + variation.pick(9), variation.between(0.18, 0.25), 0.7,
        oneOf(variation, {Timbre::SoftSine, Timbre::Marimba, Timbre::Organ})};
    SoundMix mix;
    playSteps(mix, phrase, figures[static_cast<std::size_t>(variation.pick(4))], 0.01);
    return mix.finish(-9.0);
}

Pcm superJackpotRun(int number)
{
    VariationSource variation = variationFor(6, number);
    Phrase run{60.0 + variation.pick(5), 0.055, 0.6,
        oneOf(variation, {Timbre::Square, Timbre::Pluck, Timbre::Marimba})};
    SoundMix mix;
    double time = 0.02;
    // Up through the tonic, the fourth and the fifth, then home an octave higher.
    for (const double rootStep : {0.0, 5.0, 7.0, 12.0}) {
        Phrase climb = run;
        climb.tonic += rootStep;
        // Each run is ten one-beat notes of 0.055 s, 0.55 s in all, so the four climbs end at 0.02
        // + 4 × 0.55 = 2.22 s.
        time = playRun(mix, climb, {0, 4, 7, 12, 16, 19, 24, 19, 16, 12}, time);
    }
    // Fourteen short high bell pings at random times between 0.1 s and the end of the climbs,
    // pitches 96 to 101; their draws come after the timbre draw, so they too follow from the seed.
    for (int coin = 0; coin < 14; ++coin)
        mix.add({variation.between(0.1, time), 0.05, 96.0 + variation.pick(6), 0.25,
            Timbre::Bell});
    Phrase chord = run;
    chord.tonic += 12;
    chord.timbre = Timbre::Brass;
    chord.loudness = 0.9;
    playChord(mix, chord, {0, 4, 7, 12}, time, 0.8);
    return mix.finish(-1.5);
}

Pcm resetCredsRegister(int number)
{
    VariationSource variation = variationFor(7, number);
    SoundMix mix;
    // The key's clack, the drawer rolling out, then the bell: "ka-ching".
    mix.addNoise(0.01, 0.04, 0.9, 0.8, 0, variation);
    const double drawer = variation.between(0.15, 0.3);
    // The drawer lasts 0.15 to 0.3 s, duller, and shakes at 25 to 45 Hz.
    mix.addNoise(0.06, drawer, 0.45, 0.25, variation.between(25, 45), variation);
    // The bell lands 50% to 90% of the way through the drawer; e.g. a drawer of 0.2 s and a draw
    // of 0.7 gives 0.06 + 0.14 = 0.2 s.
    const double bell = 0.06 + drawer * variation.between(0.5, 0.9);
    const double pitch = 88.0 + variation.pick(6);
    mix.add({bell, 0.05, pitch, 0.8, Timbre::Bell});
    // A second bell 4 ms later, pick(2) choosing 4 or 7 semitones above the first.
    mix.add({bell + 0.004, 0.05, pitch + 4 + variation.pick(2) * 3, 0.6, Timbre::Bell});
    // A marimba two octaves below the bells rings on under them for 0.3 s.
    mix.add({bell, 0.3, pitch - 24, 0.25, Timbre::Marimba});
    return mix.finish(-2.0);
}
