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
    // Passes the length explicitly, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makePicture(QWidget& window, int width, int height, const QColor& colour)
{
    // Parented to the window, which deletes it with itself.
    auto* label = new QLabel(&window);
    QPixmap picture(width, height);
    picture.fill(colour);
    label->setPixmap(picture);
    return label;
}

QWidget* makeControl(QWidget& window, const ControlSpec& layoutRow)
{
    switch (layoutRow.kind) {
    case ControlKind::CardBox:
        return makePicture(window, layoutRow.width, layoutRow.height, Qt::white);
    case ControlKind::Banner: {
        // The picture is 2 pixels smaller each way; the plain box frame adds a one-pixel border on
        // each side, bringing it back to the row's size.
        QLabel* banner = makePicture(window, layoutRow.width - 2, layoutRow.height - 2, Qt::darkBlue);
        banner->setFrameStyle(QFrame::Box | QFrame::Plain);
        return banner;
    }
    case ControlKind::ResultPicture:
        return makePicture(window, layoutRow.width, layoutRow.height, Qt::yellow);
    case ControlKind::Button:
        return new QPushButton(qText(layoutRow.text), &window);
    case ControlKind::Label:
        return new QLabel(qText(layoutRow.text), &window);
    case ControlKind::SoundList: {
        auto* list = new QComboBox(&window);
        // Editable, with six entries, 0 to 5.
        list->setEditable(true);
        list->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
        return list;
    }
    }
    // Reached only for a kind outside the listed enumerators.
    return nullptr;
}
} // namespace

BareWindow::BareWindow()
{
    setWindowTitle(qText(tableCaption));
    setFixedSize(tableWidth, tableHeight);
    // Created before the controls, so every control made later stacks above the background.
    QLabel* background = makePicture(*this, 600, 549, Qt::darkGreen);
    background->setGeometry(0, 0, 600, 549);
    for (const ControlSpec& layoutRow : tableLayout) {
        QWidget* control = makeControl(*this, layoutRow);
        // Each control takes exactly its row's place and size from the table layout.
        control->setGeometry(layoutRow.left, layoutRow.top, layoutRow.width, layoutRow.height);
        // Shown as the table is after its start-up: every banner and result tag hidden.
        control->setVisible(layoutRow.kind != ControlKind::Banner
                            && layoutRow.kind != ControlKind::ResultPicture && !layoutRow.isHidden);
    }
}
