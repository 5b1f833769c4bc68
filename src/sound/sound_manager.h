// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the table asks of the sound manager. frmSoundManager is the real one; tests of the
// table put a recorder in its place.
class SoundManager
{
public:
    virtual ~SoundManager() = default;
    // Play a sound of the category ("startup", "about", "big win", "small win", "nothing",
    // "super", "reset creds", "quitting"); any other text plays nothing. Returns at once,
    // except for "quitting", which returns when the sound has ended.
    virtual void pumpTheJam(const QString& category) = 0;
    virtual void setPlayStatus(bool play) = 0;
};
