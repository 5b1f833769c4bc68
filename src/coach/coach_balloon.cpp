// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_balloon.h"

#include "game/table_layout.h"

#include <QAccessible>
#include <QTimer>

#include <algorithm>

namespace {
// Looked up while compiling: a name the layout does not have stops the build.
consteval const ControlSpec& layoutOf(std::string_view name)
{
    for (const ControlSpec& layoutRow : tableLayout) {
        if (layoutRow.name == name)
            return layoutRow;
    }
    throw "the table's layout has no such control";
}

constexpr int gap = 8;
constexpr int briefMs = 2500;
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
    setMargin(4);
    setStyleSheet(QStringLiteral("QLabel { background: #fff8d0; color: #202020; border: 1px solid #806020;"
                                 " border-radius: 6px; font-size: 11px; }"));
    setAccessibleDescription(tr("Coach"));
    hide();
}

void CoachBalloon::say(const QString& text)
{
    // Beside the Play button, in the free corner right of it and below Reset Balance.
    const ControlSpec& play = layoutOf("cmdPlay");
    const ControlSpec& reset = layoutOf("cmdReset");
    const int left = play.left + play.width + gap;
    const int top = reset.top + reset.height + gap / 2;
    const int width = tableWidth - left - gap;
    setText(text);
    setAccessibleName(text);
    setFixedWidth(width);
    setFixedHeight(std::max(heightForWidth(width), play.height));
    move(left, std::min(top, tableHeight - height() - gap / 2));
    raise();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    announce(alert);
}

void CoachBalloon::sayBriefly(const QString& text)
{
    say(text);
    QTimer::singleShot(briefMs, this, [this, text] {
        if (this->text() == text)
            hide();
    });
}
