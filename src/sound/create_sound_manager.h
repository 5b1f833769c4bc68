// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class SettingsStore;
class SoundManager;

// The game's sound manager: the files of the Sounds folder, played through the audio device.
std::unique_ptr<SoundManager> createSoundManager(SettingsStore& store);
