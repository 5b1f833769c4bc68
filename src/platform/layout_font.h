// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// The game's windows are laid out in Arial, MS Sans Serif and MS Serif. Those fonts are
// not on a Linux desktop, so each maps to its metric look-alike from the Liberation family
// (installed with the game's packages): Arial and MS Sans Serif to Liberation Sans,
// MS Serif to Liberation Serif.
QString layoutFontFamily(const QString& designFamily);

struct LayoutFontStyle
{
    bool bold = false;
    bool underline = false;
};

QFont layoutFont(const QString& designFamily, qreal pointSize, LayoutFontStyle style = {});
