// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/layout_font.h"

QString layoutFontFamily(const QString& designFamily)
{
    if (designFamily == QLatin1String("MS Serif"))
        return QStringLiteral("Liberation Serif");
    if (designFamily == QLatin1String("Arial") || designFamily == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    // Any other family, Liberation ones included, comes back unchanged, so mapping a family twice
    // gives the same result.
    return designFamily;
}

QFont layoutFont(const QString& designFamily, qreal pointSize, LayoutFontStyle style)
{
    QFont font(layoutFontFamily(designFamily));
    // The size is set in fractional points, so 10.5 stays 10.5 rather than rounding to a whole
    // point.
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}
