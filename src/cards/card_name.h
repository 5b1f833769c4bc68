// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/card.h"

#include <string>

// A card as a person says it: "Ace of spades", "Ten of hearts". Empty for a card that is
// not one of the 52.
std::string spokenName(const cCard& card);
