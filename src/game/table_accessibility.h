// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QString;
struct TableControls;

// What a screen reader says for the table's controls whose look does not speak for itself:
// the step buttons ("+ +"), the read-outs (a bare number), the result tags (a picture).
void nameTableControlsForScreenReaders(const TableControls& ui);

// A card box names the card it shows, or that it is face down.
void nameCardBox(QLabel& box, const QString& shownCard);
// A banner names whose hand it is and what the hand is: "Dealer: Did Not Qualify".
void nameBanner(QLabel& banner, const QString& handName);
