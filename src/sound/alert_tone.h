// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/wave_file.h"

// A short fading two-note chime, made in memory: the alert heard when a sound file is missing.
// A tone of our own rather than the desktop's bell, which many Linux desktops switch off and
// which may only be rung from the user-interface thread.
WaveSound alertTone();
