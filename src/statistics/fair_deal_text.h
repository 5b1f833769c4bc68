// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/fair_deal.h"

#include <QString>

// "Straight Flush" ... "Pair", then "High Card", in the player's language.
QString fairDealCategoryText(FairDealCategory category);
// A group of the check: one category, or "Straight Flush to Flush" where several were merged.
QString categoryGroupText(const CategoryGroup& group);
// A plain sentence: "The deal looks fair: p = 0.43 over 1,204 hands."
QString fairDealVerdict(const FairDealCheck& check);
