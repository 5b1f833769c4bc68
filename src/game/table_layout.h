// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

class QFont;
class QWidget;

// Every control of the game table as the window is built, before start-up changes anything.
// Places are pixels from the top-left corner of the 600 x 548 client area.
enum class ControlKind {
    CardBox,       // a card: no border, dark green until a picture is put on it
    Banner,        // a hand-name banner with a one-pixel flat frame, in front of the cards
    ResultPicture, // a WIN!, DNQ or BONUS! tag, sized to its picture
    Button,
    Label,         // a red-on-white read-out
    SoundList,     // the editable sound-level list
};

struct ControlSpec
{
    std::string_view name; // the object name, used by the code and the tests alike
    ControlKind kind;
    std::string_view text; // caption, with & before the access key; or a picture resource
    int left;
    int top;
    int width;
    int height;
    int tabIndex;          // keyboard order among the controls that take the focus
    bool isHidden;
    std::string_view toolTip;
};

inline constexpr int tableWidth = 600;
inline constexpr int tableHeight = 548;
// The felt's picture is one row taller than the client area: its last row is cut off.
inline constexpr int feltPictureHeight = tableHeight + 1;
inline constexpr std::string_view tableCaption = "Trivela Three Card Poker 2";

inline constexpr std::string_view dnqTip = "Dealer Did Not Qualify";

// clang-format off
inline constexpr auto tableLayout = std::to_array<ControlSpec>({
    // name               kind                        text                         left top  w    h   tab hidden tip
    {"dealerHand0",      ControlKind::CardBox,       "",                           24,  56,  93, 136,  0, false, ""},
    {"dealerHand1",      ControlKind::CardBox,       "",                          126,  56,  93, 136,  3, false, ""},
    {"dealerHand2",      ControlKind::CardBox,       "",                          228,  56,  93, 136,  6, false, ""},
    {"playerHand0",      ControlKind::CardBox,       "",                           24, 320,  93, 136,  4, false, ""},
    {"playerHand1",      ControlKind::CardBox,       "",                          126, 320,  93, 136,  5, false, ""},
    {"playerHand2",      ControlKind::CardBox,       "",                          228, 320,  93, 136,  7, false, ""},
    {"dealerResults",    ControlKind::Banner,        ":/art/banner-straight-flush.gif", 7, 136, 331, 58, 11, false, ""},
    {"playerResults",    ControlKind::Banner,        ":/art/banner-kings-or-better.gif", 7, 400, 331, 58, 10, false, ""},

    {"cmdPairPlusUp",    ControlKind::Button,        "+ +",                        88, 216,  25,  17, 17, false, ""},
    {"lblPairPlusBet",   ControlKind::Label,         "5",                         120, 216,  33,  17, 36, false, ""},
    {"cmdPairPlusDown",  ControlKind::Button,        "-- --",                     160, 216,  25,  17, 18, false, ""},
    {"picPairPlusWin",   ControlKind::ResultPicture, ":/art/win-yellow.gif",      200, 216,  45,  17, 24, false, ""},
    {"lblPairPlusWin",   ControlKind::Label,         "000",                       264, 216,  41,  17, 23, false, ""},
    {"cmdAnteUp",        ControlKind::Button,        "+ +",                        88, 248,  25,  17, 19, false, ""},
    {"lblAnteBet",       ControlKind::Label,         "5",                         120, 248,  33,  17, 37, false, ""},
    {"cmdAnteDown",      ControlKind::Button,        "-- --",                     160, 248,  25,  17, 20, false, ""},
    {"picAnteWin",       ControlKind::ResultPicture, ":/art/win-orange.gif",      200, 248,  45,  17, 25, false, ""},
    {"picAnteDNQ",       ControlKind::ResultPicture, ":/art/dnq.gif",             199, 248,  46,  17, 29, true,  dnqTip},
    {"picAnteBonus",     ControlKind::ResultPicture, ":/art/bonus.gif",           200, 245,  52,  23, 26, true,  ""},
    {"lblAnteWin",       ControlKind::Label,         "000",                       264, 248,  41,  17, 22, false, ""},
    {"lblPlayBet",       ControlKind::Label,         "5",                         120, 280,  33,  17, 38, false, ""},
    {"picPlayWin",       ControlKind::ResultPicture, ":/art/win-red.gif",         200, 280,  45,  17, 27, false, ""},
    {"picPlayDNQ",       ControlKind::ResultPicture, ":/art/dnq.gif",             199, 280,  46,  17, 30, true,  dnqTip},
    {"picPlayBonus",     ControlKind::ResultPicture, ":/art/bonus.gif",           200, 277,  52,  23, 28, true,  ""},
    {"lblPlayWin",       ControlKind::Label,         "000",                       264, 280,  41,  17, 21, false, ""},

    {"lblBet",           ControlKind::Label,         "0",                         416, 376,  65,  17, 34, false, ""},
    {"lblLastWin",       ControlKind::Label,         " - ",                       416, 398,  65,  17, 33, false, ""},
    {"lblCredits",       ControlKind::Label,         "0000",                      416, 421,  65,  17, 35, false, ""},
    {"cboPlaySounds",    ControlKind::SoundList,     "0 - Mute",                  504, 400,  81,  21, 31, false, "Play sounds"},

    {"cmdMaxBet",        ControlKind::Button,        "&Max Bet",                   24, 467,  65,  25,  2, false, ""},
    {"cmdDeal",          ControlKind::Button,        "&Deal",                      96, 467,  65,  25,  1, false, ""},
    {"cmdFold",          ControlKind::Button,        "&Fold",                     184, 467,  65,  25, 15, false, ""},
    {"cmdPlay",          ControlKind::Button,        "&Play",                     256, 467,  65,  25, 16, false, ""},
    {"cmdReset",         ControlKind::Button,        "&Reset Balance",            384, 448,  97,  25, 13, false, ""},
    {"cmdCashOut",       ControlKind::Button,        "&Cash Out",                  24, 515,  73,  25,  8, false, ""},
    {"cmdSpeed",         ControlKind::Button,        "Speed >>>",                 104, 515,  73,  25, 14, false, ""},
    {"cmdAbout",         ControlKind::Button,        "&About",                    192, 515,  73,  25, 12, false, ""},

    // Developer buttons, wholly below the client area: the player never sees them.
    {"cmdTest3",         ControlKind::Button,        "TEST",                      344, 560,  65,  33, 32, false, ""},
    {"cmdTest",          ControlKind::Button,        "Test EvalHands",            144, 568, 121,  33,  9, true,  ""},
});
// clang-format on

// The layout's row of a control, looked up while compiling: a name the layout does not have
// stops the build.
consteval const ControlSpec& layoutRow(std::string_view name)
{
    for (const ControlSpec& row : tableLayout) {
        if (row.name == name)
            return row;
    }
    throw "the table's layout has no such control";
}

// A hand-name banner shown in play takes the size of its picture, the banner as built less its
// frame at either side, and one pixel of the frame's height: 329 x 57.
inline constexpr int shownBannerWidth = layoutRow("dealerResults").width - 2;
inline constexpr int shownBannerHeight = layoutRow("dealerResults").height - 1;

// The table's own font, which every control takes unless it names another, and the read-outs'.
QFont tableFont();
QFont readOutFont();

// Build every control of the table as a child of window, in the layout's order, with its
// look and tab order; the background picture lies under them all. The pictures are read for
// pictureZoom, the zoom the table is about to be laid out at (see table_zoom.h).
void buildTableControls(QWidget& window, double pictureZoom = 1.0);
