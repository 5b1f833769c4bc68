// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "synth.h"

#include <cstdint>
#include <vector>

// One design per sound folder; the number picks key, tempo, instrument and figure, so that
// the files of a folder differ from one another while keeping their character.
using Pcm = std::vector<std::int16_t>;

Pcm startupFanfare(int number);
Pcm quittingFarewell(int number);
Pcm bigWinFlourish(int number);
Pcm smallWinChime(int number);
Pcm nothingFigure(int number);
Pcm resetCredsRegister(int number);
Pcm aboutJingle();
Pcm superJackpotRun(int number);

// Shared by the designs: a run of notes, one after another.
struct Step
{
    double interval; // semitones above the tonic
    double beats;
};

struct Phrase
{
    double tonic; // MIDI pitch
    double beatSeconds;
    double loudness;
    Timbre timbre;
};

// Plays the steps from start on; returns the time the last one ends.
double playSteps(SoundMix& mix, const Phrase& phrase, const std::vector<Step>& steps,
    double start);
void playChord(SoundMix& mix, const Phrase& phrase, const std::vector<double>& intervals,
    double start, double length);
VariationSource variationFor(int folderKey, int number);
