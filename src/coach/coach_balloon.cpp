// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_balloon.h"

#include "game/table_layout.h"
#include "platform/fitting_text.h"

#include <QAccessible>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int gap = 8;
constexpr int briefMs = 2500;
constexpr int letterPixels = 11;
} // namespace

void announceToScreenReaders(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

CoachBalloon::CoachBalloon(QWidget& table, AnnounceFunction announce)
    : QLabel(&table)
    , announce(std::move(announce))
{
    setObjectName(QStringLiteral("coachBalloon"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setScale({});
    setAccessibleDescription(tr("Coach"));
    hide();
}

void CoachBalloon::setScale(const TableScale& shown)
{
    scale = shown;
    setMargin(scale.at(4));
    shownLetterPixels = 0; // the frame grows with the scale too
    setLetterSize(scale.at(letterPixels));
    if (!isHidden())
        fitToText();
}

void CoachBalloon::setLetterSize(int pixels)
{
    if (pixels == shownLetterPixels)
        return;
    shownLetterPixels = pixels;
    setStyleSheet(QStringLiteral("QLabel { background: #fff8d0; color: #202020; border: %1px solid #806020;"
                                 " border-radius: %2px; font-size: %3px; }")
                      .arg(scale.line(1))
                      .arg(scale.at(6))
                      .arg(pixels));
}

void CoachBalloon::say(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    fitToText();
    raise();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    announce(alert);
}

// Beside the Play button, in the free corner right of it and below Reset Balance.
void CoachBalloon::fitToText()
{
    const ControlSpec& play = layoutRow("cmdPlay");
    const ControlSpec& reset = layoutRow("cmdReset");
    const int left = scale.at(play.left + play.width + gap);
    const int top = scale.at(reset.top + reset.height + gap / 2);
    const int width = scale.at(tableWidth - gap) - left;
    // A long text (a folded hand named card by card, in a longer language) is set smaller
    // rather than let the balloon climb over Reset Balance.
    const int inside = 2 * (margin() + scale.line(1));
    const int room = scale.at(tableHeight - gap / 2) - top;
    QFont letters = font();
    letters.setPixelSize(scale.at(letterPixels));
    setLetterSize(fontToFit(letters, text(), QSize(width - inside, room - inside), Qt::TextWordWrap,
                            objectName()).pixelSize());
    setFixedWidth(width);
    setFixedHeight(std::max(heightForWidth(width), scale.at(play.height)));
    move(scale.origin + QPoint(left, std::min(top, scale.at(tableHeight) - height() - scale.at(gap / 2))));
}

void CoachBalloon::sayBriefly(const QString& text)
{
    say(text);
    QTimer::singleShot(briefMs, this, [this, text] {
        if (this->text() == text)
            hide();
    });
}
