// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/frm_sound_manager.h"

#include <memory>

class SettingsStore;

// The game's sound manager: the files of the Sounds folder, played through the audio device.
std::unique_ptr<frmSoundManager> createSoundManager(SettingsStore& store);
