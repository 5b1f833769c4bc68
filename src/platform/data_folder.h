// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the game finds one of its data folders ("Cards", "Sounds"): in the current
// directory, as it always has; else beside the executable; else in the installed data
// folder, so that an installed game starts from any current directory. Gives the path
// with a trailing slash, or the relative "name/" when no candidate exists (loads from it
// then fail the way a missing file does).
QString gameDataFolder(const QString& name);
