// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/table_layout.h"

#include <QRect>

// Where the window puts its controls over the background, from the table's own layout. The
// legends are painted to end just left of these read-outs; the layout check draws every
// control the player sees over the picture.
namespace tablePlace {
consteval QRect placeOf(std::string_view name)
{
    const ControlSpec& row = layoutRow(name);
    return QRect(row.left, row.top, row.width, row.height);
}

inline constexpr int backgroundWidth = tableWidth;
inline constexpr int backgroundHeight = feltPictureHeight;
inline constexpr int bandTop = 503; // the black band under the lower row of buttons
inline constexpr int betRowTops[] = {placeOf("lblPairPlusBet").top(), placeOf("lblAnteBet").top(),
                                     placeOf("lblPlayBet").top()};
inline constexpr int betButtonLeft = placeOf("cmdPairPlusUp").left();
inline constexpr int readOutLeft = placeOf("lblBet").left();
inline constexpr int readOutTops[] = {placeOf("lblBet").top(), placeOf("lblLastWin").top(),
                                      placeOf("lblCredits").top()};
inline constexpr int rowHeight = placeOf("lblBet").height();
inline constexpr QRect soundList = placeOf("cboPlaySounds");
} // namespace tablePlace
