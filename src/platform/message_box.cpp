// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

void showGameMessage(QWidget* parent, const QString& text)
{
    // Messages are written with Windows line breaks; Qt shows a plain "\n" as the break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivela Three Card Poker"), shown,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("gameMessage"));
    box.exec();
}
