// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "game/rules_pay_table.h"
#include "game/table_layout.h"
#include "game/table_news.h"
#include "game/table_zoom.h"
#include "platform/settings_store.h"
#include "platform/window_zoom.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

namespace {
// The felt's own green, around the table on a full screen.
const QColor feltColour(0, 76, 7);
const QColor windowColour(64, 64, 64);
// One notch of a common mouse wheel.
constexpr int wheelStep = 120;

void setWindowColour(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
}
} // namespace

// The keys work wherever the focus is on the table, also in the sound list. Ctrl+= is Ctrl+Plus
// without Shift on most keyboards. On a full screen the table is as large as it fits: the zoom
// keys wait for the window. Escape leaves a full screen only: otherwise it stays free.
void MainWindow::connectZoomKeys()
{
    const auto onKeys = [this](std::initializer_list<QKeySequence> keys, auto action) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, action);
        }
    };
    onKeys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoomBy(zoomStepIn(zoom)); });
    onKeys({QKeySequence::ZoomOut}, [this] { zoomBy(zoomStepOut(zoom)); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { zoomBy(zoomSteps.front()); });
    onKeys({QKeySequence(Qt::Key_F11)}, [this] { setFullScreenTable(!isFullScreenShown); });
    leaveFullScreenKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreenKey->setContext(Qt::WindowShortcut);
    leaveFullScreenKey->setEnabled(false);
    connect(leaveFullScreenKey, &QShortcut::activated, this, [this] { setFullScreenTable(false); });
}

// A stored zoom that is not one of the steps is taken for 100%.
int MainWindow::readStoredZoom() const
{
    const QString stored = settings.read(storedKeys::gameApplication, storedKeys::viewSection, storedKeys::zoom, {});
    return storedZoomStep(stored).value_or(zoomSteps.front());
}

void MainWindow::zoomBy(int percent)
{
    if (!isFullScreenShown)
        zoomTo(percent);
}

void MainWindow::zoomTo(int percent)
{
    if (percent == zoom)
        return;
    zoom = percent;
    // Not saved is no loss worth a word: the table opens at 100% next time.
    static_cast<void>(settings.write(storedKeys::gameApplication, storedKeys::viewSection, storedKeys::zoom,
                                     QString::number(zoom)));
    if (!isFullScreenShown)
        showAtScale({zoom / 100.0, {}});
}

void MainWindow::setFullScreenTable(bool isFullScreen)
{
    if (isFullScreen == isFullScreenShown)
        return;
    isFullScreenShown = isFullScreen;
    leaveFullScreenKey->setEnabled(isFullScreen);
    if (isFullScreen) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowColour(*this, feltColour);
        showAtScale(fullScreenScale(screen()->geometry().size()));
        showFullScreen();
    } else {
        setWindowColour(*this, windowColour);
        showNormal();
        showAtScale({zoom / 100.0, {}});
    }
}

// Every place from the layout at the new scale, every picture picked again for it, and the
// window fitted to the table (unless it fills the screen).
void MainWindow::showAtScale(const TableScale& shown)
{
    scale = shown;
    scaleTableControls(*this, scale);
    for (QLabel* banner : {ui.dealerResults, ui.playerResults}) {
        if (bannersShownFor != 0)
            banner->resize(scale.size({shownBannerWidth, shownBannerHeight}));
    }
    if (rulesPayTable)
        rulesPayTable->setScale(scale);
    if (!isFullScreenShown)
        setFixedSize(scale.size({tableWidth, tableHeight}));
    // Built at the stored zoom, the table has its pictures already.
    if (scale.zoom != picturesZoom) {
        picturesZoom = scale.zoom;
        pickPicturesForScale(devicePixelRatio());
    }
    setWindowZoom(scale.zoom);
    tableNews->setScale(scale);
}

// Ctrl with the wheel zooms, a step a notch; without Ctrl the wheel is the controls' own.
void MainWindow::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    wheelTurned += event->angleDelta().y();
    while (wheelTurned >= wheelStep) {
        wheelTurned -= wheelStep;
        zoomBy(zoomStepIn(zoom));
    }
    while (wheelTurned <= -wheelStep) {
        wheelTurned += wheelStep;
        zoomBy(zoomStepOut(zoom));
    }
}
