// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace words {

// The player's two answers to a deal, as advice and counts name them: "Play", "Fold". The
// table's buttons carry their own captions, with access keys.
QString playWord();
QString foldWord();
QString decisionWord(bool isPlay);

} // namespace words
