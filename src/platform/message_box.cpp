// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

void showGameMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivela Three Card Poker"), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("gameMessage"));
    box.exec();
}
