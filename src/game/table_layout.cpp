// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_layout.h"

#include "game/picture_box.h"
#include "game/read_out.h"
#include "platform/layout_font.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void setColours(QWidget& widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QWidget* makeCardBox(QWidget& window)
{
    auto* box = new QLabel(&window);
    // The picture sits at the box's top-left corner, unscaled; the green shows around it.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(*box, QColor(0, 76, 7), Qt::white);
    return box;
}

// A picture box that takes the size of its picture, as the tags and banners always have.
QLabel* makePictureBox(QWidget& window, const ControlSpec& layoutRow, int frameWidth)
{
    auto* box = new QLabel(&window);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setGeometry(layoutRow.left, layoutRow.top, layoutRow.width, layoutRow.height);
    if (showPictureFile(*box, qText(layoutRow.text))) {
        // The picture's layout size, whatever pixels it carries for the screen.
        const QSize size = box->pixmap().deviceIndependentSize().toSize();
        box->resize(size.width() + 2 * frameWidth, size.height() + 2 * frameWidth);
    }
    return box;
}

QWidget* makeBanner(QWidget& window, const ControlSpec& layoutRow)
{
    QLabel* banner = makePictureBox(window, layoutRow, 1);
    banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    banner->setLineWidth(1);
    banner->setAutoFillBackground(true);
    return banner;
}

QWidget* makeReadOut(QWidget& window, const ControlSpec& layoutRow)
{
    auto* label = new ReadOut(qText(layoutRow.text), &window);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(layoutFont(QStringLiteral("Arial"), 9.75));
    setColours(*label, Qt::white, QColor(255, 0, 0));
    return label;
}

QWidget* makeButton(QWidget& window, const ControlSpec& layoutRow)
{
    auto* button = new QPushButton(qText(layoutRow.text), &window);
    button->setAutoDefault(false);
    return button;
}

QWidget* makeSoundList(QWidget& window, const ControlSpec& layoutRow)
{
    auto* list = new QComboBox(&window);
    list->setEditable(true);
    // Typed text never becomes an item, and is not completed behind the player's back.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setEditText(qText(layoutRow.text));
    setColours(*list, Qt::black, Qt::white);
    return list;
}

QWidget* makeControl(QWidget& window, const ControlSpec& layoutRow)
{
    switch (layoutRow.kind) {
    case ControlKind::CardBox:
        return makeCardBox(window);
    case ControlKind::Banner:
        return makeBanner(window, layoutRow);
    case ControlKind::ResultPicture:
        return makePictureBox(window, layoutRow, 0);
    case ControlKind::Button:
        return makeButton(window, layoutRow);
    case ControlKind::Label:
        return makeReadOut(window, layoutRow);
    case ControlKind::SoundList:
        return makeSoundList(window, layoutRow);
    }
    return nullptr;
}

void placeControl(QWidget& control, const ControlSpec& layoutRow)
{
    control.setObjectName(qText(layoutRow.name));
    // Picture boxes have already taken the size of their picture.
    if (layoutRow.kind != ControlKind::Banner && layoutRow.kind != ControlKind::ResultPicture)
        control.setGeometry(layoutRow.left, layoutRow.top, layoutRow.width, layoutRow.height);
    if (!layoutRow.toolTip.empty())
        control.setToolTip(qText(layoutRow.toolTip));
    control.setVisible(!layoutRow.isHidden);
}

void setTabOrder(const std::vector<std::pair<int, QWidget*>>& controls)
{
    std::vector<std::pair<int, QWidget*>> order;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(order),
                 [](const auto& entry) { return entry.second->focusPolicy() & Qt::TabFocus; });
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void addBackground(QWidget& window)
{
    // 600 x 549 on a 548-pixel client area: the last row is cut off, never scaled away.
    auto* background = new QLabel(&window);
    background->setObjectName(QStringLiteral("tableBackground"));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showPictureFile(*background, QStringLiteral(":/art/background.gif"));
    background->setGeometry(0, 0, 600, 549);
    background->lower();
}
} // namespace

void buildTableControls(QWidget& window)
{
    window.setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8));
    addBackground(window);
    std::vector<std::pair<int, QWidget*>> controls;
    for (const ControlSpec& layoutRow : tableLayout) {
        QWidget* control = makeControl(window, layoutRow);
        placeControl(*control, layoutRow);
        controls.emplace_back(layoutRow.tabIndex, control);
    }
    // A shown banner covers the lower part of its row of cards, never the reverse.
    for (const ControlSpec& layoutRow : tableLayout) {
        if (layoutRow.kind == ControlKind::Banner)
            window.findChild<QWidget*>(qText(layoutRow.name))->raise();
    }
    setTabOrder(controls);
}
