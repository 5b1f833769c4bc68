// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "support/modal.h"

#include <QMessageBox>
#include <QPushButton>

#include <memory>

// A message box as the player saw it.
struct SeenMessage
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;

    bool isSeen() const { return !title.isNull(); }

    // The game's one kind of message: its title, no icon, OK only.
    bool isGameMessage() const
    {
        return title == QLatin1String("Trivela Three Card Poker") && icon == QMessageBox::NoIcon
               && buttons == QMessageBox::StandardButtons(QMessageBox::Ok);
    }

    static SeenMessage of(const QMessageBox& box)
    {
        return {box.text(), box.windowTitle(), box.icon(), box.standardButtons()};
    }
};

// Reads the next message box into `message` and presses its OK; a modal that is no message
// box is left alone. The record is shared, so that a test that ends before the box opens
// leaves nothing dangling for a later one. A watch with an owner ends with it (see
// whenModalOpens), so that a box no row expects is not answered for the row.
inline void answerMessage(std::shared_ptr<SeenMessage> message, QObject* owner = QCoreApplication::instance())
{
    whenModalOpens([message](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *message = SeenMessage::of(*box);
            box->button(QMessageBox::Ok)->click();
        }
    }, nullptr, 5000, owner);
}
