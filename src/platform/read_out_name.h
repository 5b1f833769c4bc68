// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What a screen reader says for a read-out: its meaning and the value it shows, "Ante
// stake: 10"; " - " or "000", shown before any hand, as "none". The table's read-outs and
// the Practice window's stakes are named alike.
QString readOutName(const QString& meaning, const QString& shown);

// The meanings of the two stakes a player sets.
QString anteStakeMeaning();
QString pairPlusStakeMeaning();
