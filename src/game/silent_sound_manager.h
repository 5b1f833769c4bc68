// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/sound_manager.h"

// A sound manager that plays nothing, for a table without its sound worker.
class SilentSoundManager : public SoundManager
{
public:
    void pumpTheJam(const QString&) override {}
    void setPlayStatus(bool) override {}
};
