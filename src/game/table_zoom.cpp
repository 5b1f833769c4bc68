// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_zoom.h"

#include "game/table_layout.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {
QString qText(std::string_view text)
{
    // The length is passed along because a string_view need not end in a terminator.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void scaleTableControls(QWidget& window, const TableScale& scale)
{
    window.setFont(scale.font(tableFont()));
    for (const ControlSpec& row : tableLayout) {
        // Only direct children are searched; a layout row with no such control in the window is
        // skipped.
        auto* control = window.findChild<QWidget*>(qText(row.name), Qt::FindDirectChildrenOnly);
        if (control == nullptr)
            continue;
        control->setGeometry(scale.place(QRect(row.left, row.top, row.width, row.height)));
        // Read-outs get their own font scaled; the other controls inherit the window's font set
        // above.
        if (row.kind == ControlKind::Label)
            control->setFont(scale.font(readOutFont()));
        if (row.kind == ControlKind::Banner)
            static_cast<QLabel*>(control)->setLineWidth(scale.line(1));
    }
    // The felt's last row lies below the table: the window's edge cuts it off, and on a full
    // screen the table's own edge does.
    if (auto* felt = window.findChild<QWidget*>(QStringLiteral("tableBackground"), Qt::FindDirectChildrenOnly)) {
        QRect place = scale.place(QRect(0, 0, tableWidth, feltPictureHeight));
        // A null origin means windowed; a full screen gives an origin, and the felt is clipped to
        // the scaled table.
        if (!scale.origin.isNull())
            place = place.intersected(scale.place(QRect(0, 0, tableWidth, tableHeight)));
        felt->setGeometry(place);
    }
}

TableScale fullScreenScale(const QSize& screenSize)
{
    // The larger factor that still fits both sides: 1920 x 1080 gives min(3.2, 1.97) = 1.97.
    // Screens smaller than the layout keep factor 1.
    const qreal fit = std::min(qreal(screenSize.width()) / tableWidth, qreal(screenSize.height()) / tableHeight);
    TableScale scale{std::max(1.0, fit), {}};
    const QSize table = scale.size({tableWidth, tableHeight});
    // The table is centred on the spare space; when it is larger than the screen, the origin is
    // held at 0 instead of going negative.
    scale.origin = QPoint(std::max(0, (screenSize.width() - table.width()) / 2),
                          std::max(0, (screenSize.height() - table.height()) / 2));
    return scale;
}
