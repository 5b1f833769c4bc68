// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/sort.h"

#include <cassert>
#include <vector>

void MergeSort(std::span<std::int16_t> list, std::int32_t first, std::int32_t last)
{
    // A range of one entry or none is already sorted, and it ends the recursion.
    if (first >= last)
        return;
    // The middle rounds down: for 0..2 it is 1, so 0..1 and 2..2 are sorted and then merged.
    const std::int32_t middle = (first + last) / 2;
    MergeSort(list, first, middle);
    MergeSort(list, middle + 1, last);
    Merge(list, first, middle, last);
}

void Merge(std::span<std::int16_t> list, std::int32_t first, std::int32_t middle, std::int32_t last)
{
    assert(first >= 0 && last < static_cast<std::int32_t>(list.size()));
    const auto at = [first](std::int32_t i) { return static_cast<std::size_t>(i - first); };
    // The range is copied first because writing into list would overwrite entries not yet merged;
    // at maps an index in list to its place in temp.
    const std::vector<std::int16_t> temp(list.begin() + first, list.begin() + last + 1);
    const auto out = [&list](std::int32_t k) -> std::int16_t& { return list[static_cast<std::size_t>(k)]; };

    std::int32_t i = first;
    std::int32_t j = middle + 1;
    std::int32_t k = first;
    while (i <= middle) {
        // The right run is used up, so the rest of the left run is copied and the merge ends.
        if (j > last) {
            while (i <= middle)
                out(k++) = temp[at(i++)];
            return;
        }
        // Strict less-than takes the right entry only when it is smaller, which keeps equal values
        // in their original order.
        if (temp[at(j)] < temp[at(i)])
            out(k++) = temp[at(j++)];
        else
            out(k++) = temp[at(i++)];
    }
    // The left run was used up first, so the rest of the right run is written back in order.
    while (j <= last)
        out(k++) = temp[at(j++)];
}

void sortThree(std::span<std::int16_t> list)
{
    // list must hold at least three entries; Merge's assert checks the upper end.
    MergeSort(list, 0, 2);
    assert(list[1] >= list[0] && list[2] >= list[1]);
}
