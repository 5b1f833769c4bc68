// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak.h"

#include "soak_table.h"

#include <QDir>

SoakFigures runSoak(long hands, std::uint64_t seed,
                    const std::function<bool(const SoakFigures&)>& progress, long progressEvery)
{
    // The game reads its Cards folder from the current directory.
    QDir::setCurrent(builtAssetFolder());
    SoakTable table(seed);
    while (table.figures.failure.isEmpty() && table.figures.hands < hands) {
        if (!table.playHand())
            break;
        if (progress && table.figures.hands % progressEvery == 0 && !progress(table.figures))
            break;
    }
    table.checkWholeRecord();
    return table.figures;
}
