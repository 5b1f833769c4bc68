// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/fixed_dialog.h"

#include "art/game_icon.h"
#include "platform/layout_font.h"

#include <QDialog>
#include <QPalette>

void makeFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize, QColor background)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowIcon(gameIcon());
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientSize);
    dialog.setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, background);
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

void placeControl(QWidget& control, const char* name, QRect place)
{
    control.setObjectName(QLatin1String(name));
    control.setGeometry(place);
}
