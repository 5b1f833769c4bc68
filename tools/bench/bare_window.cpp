// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "bare_window.h"

#include "game/table_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makePicture(QWidget& window, int width, int height, const QColor& colour)
{
    auto* label = new QLabel(&window);
    QPixmap picture(width, height);
    picture.fill(colour);
    label->setPixmap(picture);
    return label;
}

QWidget* makeControl(QWidget& window, const ControlSpec& spec)
{
    switch (spec.kind) {
    case ControlKind::CardBox:
        return makePicture(window, spec.width, spec.height, Qt::white);
    case ControlKind::Banner: {
        QLabel* banner = makePicture(window, spec.width - 2, spec.height - 2, Qt::darkBlue);
        banner->setFrameStyle(QFrame::Box | QFrame::Plain);
        return banner;
    }
    case ControlKind::ResultPicture:
        return makePicture(window, spec.width, spec.height, Qt::yellow);
    case ControlKind::Button:
        return new QPushButton(qText(spec.text), &window);
    case ControlKind::Label:
        return new QLabel(qText(spec.text), &window);
    case ControlKind::SoundList: {
        auto* list = new QComboBox(&window);
        list->setEditable(true);
        list->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
        return list;
    }
    }
    return nullptr;
}
} // namespace

BareWindow::BareWindow()
{
    setWindowTitle(qText(tableCaption));
    setFixedSize(tableWidth, tableHeight);
    QLabel* background = makePicture(*this, 600, 549, Qt::darkGreen);
    background->setGeometry(0, 0, 600, 549);
    for (const ControlSpec& spec : tableLayout) {
        QWidget* control = makeControl(*this, spec);
        control->setGeometry(spec.left, spec.top, spec.width, spec.height);
        // Shown as the table is after its start-up: every banner and result tag hidden.
        control->setVisible(spec.kind != ControlKind::Banner
                            && spec.kind != ControlKind::ResultPicture && !spec.isHidden);
    }
}
