// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/create_sound_manager.h"

#include "platform/data_folder.h"
#include "sound/frm_sound_manager.h"
#include "sound/pulse_audio_output.h"

std::unique_ptr<frmSoundManager> createSoundManager(SettingsStore& store)
{
    return std::make_unique<frmSoundManager>(store, gameDataFolder(u"Sounds"_qs),
                                             std::make_unique<PulseAudioOutput>());
}
