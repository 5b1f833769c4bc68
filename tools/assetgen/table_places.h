// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <array>

// Where the window puts its controls over the background. The legends are painted to end
// just left of these read-outs; the layout check draws all of them over the picture.
namespace tablePlace {
inline constexpr int backgroundWidth = 600;
inline constexpr int backgroundHeight = 549;
inline constexpr int bandTop = 503;
inline constexpr int betRowTops[] = {216, 248, 280};
inline constexpr int betButtonLeft = 88;
inline constexpr int readOutLeft = 416;
inline constexpr int readOutTops[] = {376, 398, 421};
inline constexpr int rowHeight = 17;
inline constexpr QRect soundList(504, 400, 81, 21);
} // namespace tablePlace

struct ControlPlace
{
    const char* name;
    QRect place;
};

inline constexpr std::array<ControlPlace, 33> tableControls{{
    {"dealerHand0", {24, 56, 93, 136}}, {"dealerHand1", {126, 56, 93, 136}},
    {"dealerHand2", {228, 56, 93, 136}}, {"playerHand0", {24, 320, 93, 136}},
    {"playerHand1", {126, 320, 93, 136}}, {"playerHand2", {228, 320, 93, 136}},
    {"dealerResults", {7, 136, 331, 58}}, {"playerResults", {7, 400, 331, 58}},
    {"cmdPairPlusUp", {88, 216, 25, 17}}, {"lblPairPlusBet", {120, 216, 33, 17}},
    {"cmdPairPlusDown", {160, 216, 25, 17}}, {"picPairPlusWin", {200, 216, 45, 17}},
    {"lblPairPlusWin", {264, 216, 41, 17}}, {"cmdAnteUp", {88, 248, 25, 17}},
    {"lblAnteBet", {120, 248, 33, 17}}, {"cmdAnteDown", {160, 248, 25, 17}},
    {"picAnteBonus", {200, 245, 52, 23}}, {"lblAnteWin", {264, 248, 41, 17}},
    {"lblPlayBet", {120, 280, 33, 17}}, {"picPlayWin", {200, 280, 45, 17}},
    {"lblPlayWin", {264, 280, 41, 17}}, {"lblBet", {416, 376, 65, 17}},
    {"lblLastWin", {416, 398, 65, 17}}, {"lblCredits", {416, 421, 65, 17}},
    {"cboPlaySounds", {504, 400, 81, 21}}, {"cmdMaxBet", {24, 467, 65, 25}},
    {"cmdDeal", {96, 467, 65, 25}}, {"cmdFold", {184, 467, 65, 25}},
    {"cmdPlay", {256, 467, 65, 25}}, {"cmdReset", {384, 448, 97, 25}},
    {"cmdCashOut", {24, 515, 73, 25}}, {"cmdSpeed", {104, 515, 73, 25}},
    {"cmdAbout", {192, 515, 73, 25}},
}};
