// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "art/game_icon.h"
#include "eval/self_test.h"
#include "game/accessible_interfaces.h"
#include "game/table_news.h"
#include "game/table_accessibility.h"
#include "game/screen_scale_watch.h"
#include "game/table_layout.h"
#include "game/waiting_input.h"
#include "platform/fitting_text.h"
#include "platform/message_box.h"
#include "platform/window_zoom.h"
#include "sound/sound_manager.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QWheelEvent>

#include <future>
#include <memory>

MainWindow::MainWindow(SettingsStore& settings, SoundManagerFactory makeSoundManager,
                       DrawFunction draw, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , settings(settings)
    , makeSoundManager(std::move(makeSoundManager))
    , draw(std::move(draw))
    , tableNews(new TableNews(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QString::fromUtf8(tableCaption.data(), qsizetype(tableCaption.size())));
    // The icon is decoded on a worker while the controls are made, and taken at the end.
    std::future<QImage> icon = std::async(std::launch::async, readGameIconPicture);
    setFixedSize(tableWidth, tableHeight);
    QPalette felt = palette();
    felt.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(felt);
    setAutoFillBackground(true);
    // Features beside the table (statistics, the coach) add their entries with addAction():
    // the felt's right-click menu lists them and their shortcuts work anywhere in the window.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    installTableAccessibleInterfaces(*this);
    zoom = readStoredZoom();
    picturesZoom = zoom / 100.0;
    buildTableControls(*this, picturesZoom);
    ui = findTableControls(*this);
    connectControls();
    nameTableControlsForScreenReaders(ui);
    describeFelt(*this, state.chosenRules());
    nameSpeedButton(*ui.cmdSpeed, state.dealDelay());
    ui.cmdDeal->setFocus();
    connectZoomKeys();
    if (zoom != zoomSteps.front())
        showAtScale({zoom / 100.0, {}});
    state.tellTo(&tableNews->listener());
    {
        // A start-up that cannot deal closes Deal and leaves the focus on it, so that Enter
        // presses nothing; passed along the tab order, it would rest on Cash Out.
        const QScopedValueRollback hold(isFocusHeld, true);
        startUp();
    }
    // Every text fitted to its box once, as start-up left it, and again whenever one changes.
    keepTextsInBoxes(*this);
    // Pictures are drawn for the screen's scale; moving to another scale picks them again.
    new ScreenScaleWatch(*this, [this](qreal ratio) { pickPicturesForScale(ratio); });
    setWindowIcon(QIcon(QPixmap::fromImage(icon.get())));
}

// The game's other windows go back to their own size with the table gone.
MainWindow::~MainWindow()
{
    setWindowZoom(1.0);
}

void MainWindow::connectControls()
{
    const auto onClick = [this](QPushButton* button, void (MainWindow::*handler)()) {
        // A click belongs to the moment its button went down. An access key clicks about
        // 100 ms after the key (an animated click); if any handler ran meanwhile (Enter has
        // dealt or played), the table has moved on and the click is dropped.
        auto pressedAt = std::make_shared<std::uint64_t>(0);
        connect(button, &QPushButton::pressed, this, [this, pressedAt] { *pressedAt = handlersStarted; });
        connect(button, &QPushButton::clicked, this, [this, handler, pressedAt] {
            if (*pressedAt == handlersStarted)
                runClickHandler(handler);
        });
        // Sees the button's access key before the button does.
        button->installEventFilter(this);
    };
    onClick(ui.cmdDeal, &MainWindow::onDealClicked);
    onClick(ui.cmdMaxBet, &MainWindow::onMaxBetClicked);
    onClick(ui.cmdPlay, &MainWindow::onPlayClicked);
    onClick(ui.cmdFold, &MainWindow::onFoldClicked);
    onClick(ui.cmdSpeed, &MainWindow::onSpeedClicked);
    onClick(ui.cmdAnteUp, &MainWindow::onAnteUpClicked);
    onClick(ui.cmdAnteDown, &MainWindow::onAnteDownClicked);
    onClick(ui.cmdPairPlusUp, &MainWindow::onPairPlusUpClicked);
    onClick(ui.cmdPairPlusDown, &MainWindow::onPairPlusDownClicked);
    onClick(ui.cmdReset, &MainWindow::onResetClicked);
    onClick(ui.cmdCashOut, &MainWindow::onCashOutClicked);
    onClick(ui.cmdAbout, &MainWindow::onAboutClicked);
    onClick(ui.cmdTest3, &MainWindow::onTest3Clicked);
    ui.cboPlaySounds->installEventFilter(this);

    // Deal is the default button, but a plain window has none: Enter is handled here.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::onEnterPressed);
    }
}

// Enter presses the button that has the focus, as Space does; from anywhere else (the sound
// list) it presses Deal, and it does nothing while Deal is closed. The focus moves to the
// pressed button first, as on a mouse press, so the sound list checks a new level before
// the button acts.
void MainWindow::onEnterPressed()
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button == nullptr)
        button = ui.cmdDeal;
    if (!button->isEnabled())
        return;
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

// A handler closes controls as it goes, often the one that holds the focus (Deal at a deal,
// Play at the showdown). The focus stays on it until the handler gives it to its target, so
// it takes one step and never travels the tab order through other controls (a screen reader
// would read each of them, and leaving the sound list would check its level for nothing).
// If the handler leaves the focus on a closed control, it moves on as Qt would move it.
// A handler that showed cards ends by dropping the input made while they came.
void MainWindow::runClickHandler(void (MainWindow::*handler)())
{
    ++handlersStarted;
    const std::uint64_t revealsBefore = revealsShown;
    {
        const QScopedValueRollback hold(isFocusHeld, true);
        (this->*handler)();
    }
    QWidget* focused = focusWidget();
    if (focused != nullptr && !focused->isEnabled() && !focusNextChild())
        focused->clearFocus();
    if (revealsShown != revealsBefore)
        dropWaitingInput();
}

bool MainWindow::focusNextPrevChild(bool next)
{
    if (isFocusHeld)
        return true;
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::requestSound(const QString& category)
{
    // After a start-up that failed before the sound manager existed, the table is silent.
    if (soundManager)
        soundManager->pumpTheJam(category);
}

// The pause can be changed at any time, also while a hand waits; it counts from the next card.
void MainWindow::onSpeedClicked()
{
    renderSpeed(state.stepSpeed());
}

void MainWindow::onTest3Clicked()
{
    for (const std::string& message : evaluationSelfTestMessages(state.deck()))
        showGameMessage(this, QString::fromStdString(message));
}

// A new sound level takes effect when the focus moves on to another control, before that
// control's click is handled: the focus moves on the mouse press, the click comes on release.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt presses a button by its access key without moving the focus; moved here first, the
    // focus leaves the sound list before the button acts, as on a mouse press.
    if (event->type() == QEvent::Shortcut) {
        if (auto* button = qobject_cast<QPushButton*>(watched))
            button->setFocus(Qt::ShortcutFocusReason);
    }
    // The second press of a double-click on Play or Fold is no answer to the question its
    // first press opened: a question before a mistake wants a press of its own.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == ui.cmdPlay || watched == ui.cmdFold)
        && state.heldDecision())
        return true;
    // Ctrl with the wheel zooms over the sound list too, rather than change the level.
    if (watched == ui.cboPlaySounds && event->type() == QEvent::Wheel
        && (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched == ui.cboPlaySounds && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            validateSoundList();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::validateSoundList()
{
    // A typed text that names no level selects nothing: -1, and the sounds go off.
    QComboBox& list = *ui.cboPlaySounds;
    const int index = list.findText(list.currentText());
    if (index != list.currentIndex()) {
        const QString typed = list.currentText();
        list.setCurrentIndex(index);
        if (index < 0)
            list.setEditText(typed);
    }
    soundLevel = static_cast<std::int16_t>(list.currentIndex());
    if (soundManager)
        soundManager->setPlayStatus(soundLevel > 0);
}
