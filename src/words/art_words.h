// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace words {

// The words painted into the table's pictures: the tags beside the bets and the two banners
// of the layout. The generator paints them in each language; the game shows the pictures of
// the language it speaks.
QString winTagText();             // "WIN!"
QString didNotQualifyTagText();   // "DNQ"
QString bonusTagText();           // "BONUS!"
QString straightFlushBannerText(); // "Straight Flush!!!"
QString kingsOrBetterBannerText(); // "Kings or Better!"

// The legends painted on the felt beside the bet rows, the read-outs and the sound list.
enum class FeltLegend { PairPlus, Ante, Play, Bet, LastWin, Balance, PlaySounds };
QString feltLegendText(FeltLegend legend); // "PAIR PLUS:", ... "PLAY SOUNDS:"

// The folder of the pictures painted in the language the numbers are written in (the
// default QLocale, set with the translations): "de", "fr" or "es"; empty for English, whose
// pictures are the game's first set.
QString picturesLanguage();

} // namespace words
