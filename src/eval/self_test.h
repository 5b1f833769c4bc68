// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <string>
#include <vector>

// The developer's check of the straight test and the three value operations behind the
// hidden TEST button: one message per sample hand, e.g.
// "7h 6s 7d\r\nisStraight: False\r\n 6 7 7".
std::vector<std::string> evaluationSelfTestMessages(const Deck& deck);
