// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class QLabel;
class QPushButton;
class QString;
class QWidget;
struct RuleSet;
struct TableControls;

// What a screen reader says for the table's controls whose look does not speak for itself:
// the step buttons ("+ +"), the read-outs (a bare number), the result tags (a picture), the
// sound list, the developer's TEST button.
void nameTableControlsForScreenReaders(const TableControls& ui);

// The felt paints the pay table and the ante bonus table; a screen reader reads them from
// the felt's name and description.
void describeFelt(QWidget& window, const RuleSet& rules);

// A card box names the card it shows, or that it is face down.
void nameCardBox(QLabel& box, const QString& shownCard);
// A banner names whose hand it is and what the hand is: "Dealer: Did Not Qualify".
void nameBanner(QLabel& banner, const QString& handName);
// The speed button is named by the pause it sets, not by its arrows.
void nameSpeedButton(QPushButton& button, std::int16_t dealDelay);

// A screen reader speaks the control that has the focus, so news of the hand rides on the
// control that takes the focus next, as its description. An empty message clears it.
void announceOn(QWidget& control, const QString& message);
