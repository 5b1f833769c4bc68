// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// Stable top-down merge sort of list[first..last], ascending, in place.
void MergeSort(std::span<std::int16_t> list, std::int32_t first, std::int32_t last);
// Merge the ascending runs list[first..middle] and list[middle+1..last]; on a tie the
// left run's entry comes first.
void Merge(std::span<std::int16_t> list, std::int32_t first, std::int32_t middle, std::int32_t last);
// Sort entries 0-2 ascending.
void sortThree(std::span<std::int16_t> list);
