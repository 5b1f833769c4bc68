// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/fixed_dialog.h"

#include "platform/layout_font.h"
#include "platform/window_zoom.h"

#include <QDialog>
#include <QIcon>
#include <QPalette>

void makeFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize, QColor background)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    // Laid out at the zoom of the table that opens it.
    const LayoutScale scale = windowScale();
    dialog.setFixedSize(scale.size(clientSize));
    dialog.setFont(scale.font(layoutFont(QStringLiteral("MS Sans Serif"), 8)));
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, background);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

void placeControl(QWidget& control, const char* name, QRect place)
{
    control.setObjectName(QLatin1String(name));
    control.setGeometry(windowScale().place(place));
}
