// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/fixed_dialog.h"

#include "art/game_icon.h"
#include "platform/layout_font.h"
#include "platform/window_zoom.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>

namespace {
// Paints every dialog of the given one's class in the background colour.
//
// The widget style files its button faces in Qt's shared picture cache under the palette's
// cache key, and Qt 6.4 gives a widget with a palette of its own, and each widget inside it, a
// new key each time it is made (its palette is copied whenever Qt resolves it). Set on each
// dialog, the colour made every dialog opened add button faces that no later one asks for, until
// the cache was full. A palette the application keeps for the class is shared as it is by every
// dialog of the class and the buttons inside it, so a dialog opened again finds its faces made.
void paintClassBackground(QDialog& dialog, const QColor& background)
{
    const char* className = dialog.metaObject()->className();
    // A dialog without Q_OBJECT would name QDialog and colour every dialog of the game.
    Q_ASSERT(qstrcmp(className, "QDialog") != 0);
    if (QApplication::palette(className).color(QPalette::Window) != background) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, background);
        // Complete as it is: a palette that says which roles it sets is copied into each widget.
        palette.setResolveMask(0);
        QApplication::setPalette(palette, className);
    }
    // The dialog took its palette while it was still a plain QDialog: it takes its class's now.
    dialog.setPalette(QApplication::palette(className));
}
} // namespace

void makeFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize, QColor background)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowIcon(gameIcon());
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    // Laid out at the zoom of the table that opens it.
    const LayoutScale scale = windowScale();
    dialog.setFixedSize(scale.size(clientSize));
    dialog.setFont(scale.font(layoutFont(QStringLiteral("MS Sans Serif"), 8)));
    paintClassBackground(dialog, background);
    dialog.setAutoFillBackground(true);
}

void placeControl(QWidget& control, const char* name, QRect place)
{
    control.setObjectName(QLatin1String(name));
    control.setGeometry(windowScale().place(place));
}
