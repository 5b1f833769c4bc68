// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/table_scale.h"

#include <QLabel>

#include <functional>

class QAccessibleEvent;

// Hands an event to the screen readers. Only an active accessibility bridge passes events
// on, so tests put a recording function in its place.
using AnnounceFunction = std::function<void(QAccessibleEvent&)>;
void announceToScreenReaders(QAccessibleEvent& event);

// A small note on the felt beside the Play and Fold buttons. It never takes the focus and
// lets every click through to what lies under it; each new text is announced to screen
// readers as an alert.
class CoachBalloon : public QLabel
{
    Q_OBJECT

public:
    explicit CoachBalloon(QWidget& table, AnnounceFunction announce = announceToScreenReaders);

    void say(const QString& text);
    // Grows with the table: its place, its letters and its frame.
    void setScale(const TableScale& scale);
    // Says it, and takes it away again after a few seconds unless something else was said since.
    void sayBriefly(const QString& text);

private:
    void fitToText();
    void setLetterSize(int pixels);

    AnnounceFunction announce;
    TableScale scale;
    int shownLetterPixels = 0;
};
