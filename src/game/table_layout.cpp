// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_layout.h"

#include "art/picture_loader.h"
#include "game/language_pictures.h"
#include "game/layout_words.h"
#include "game/picture_box.h"
#include "game/read_out.h"
#include "platform/layout_font.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <future>
#include <map>
#include <vector>

namespace {
QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The felt, with its legends in the game's language.
QString feltFile()
{
    return picturePathInLanguage(QStringLiteral(":/art/background.gif"));
}

bool isPictureBox(const ControlSpec& layoutRow)
{
    return layoutRow.kind == ControlKind::Banner || layoutRow.kind == ControlKind::ResultPicture;
}

// A picture box's picture, with its words in the game's language.
QString picturePath(const ControlSpec& layoutRow)
{
    return picturePathInLanguage(qText(layoutRow.text));
}

// The table's own pictures (the felt, the banners and the tags), read on two worker threads
// from the moment the table starts to be built: the felt, by far the largest, is decoded
// while this thread makes the controls. Each picture is the one loadPicture() would give,
// turned into the screen's pixel format on its worker too.
class TablePictures
{
public:
    TablePictures(qreal devicePixelRatio, qreal zoom)
    {
        QStringList paths;
        for (const ControlSpec& layoutRow : tableLayout)
            if (isPictureBox(layoutRow) && !paths.contains(picturePath(layoutRow)))
                paths.push_back(picturePath(layoutRow));
        felt = std::async(std::launch::async, readPictureForScreen, feltFile(), devicePixelRatio, zoom);
        others = std::async(std::launch::async, [paths, devicePixelRatio, zoom] {
            std::map<QString, QImage> pictures;
            for (const QString& path : paths)
                pictures.emplace(path, readPictureForScreen(path, devicePixelRatio, zoom));
            return pictures;
        });
    }

    // Shows the picture of path on the box, as showPictureFile() does; false when it could not
    // be read.
    bool show(QLabel& box, const QString& path)
    {
        if (path == feltFile())
            return show(box, path, QPixmap::fromImage(felt.get()));
        if (!othersMade) {
            // Each picture becomes a pixmap once, its pixels handed over rather than copied;
            // the boxes that show the same tag share it.
            for (auto& [otherPath, image] : others.get())
                if (!image.isNull())
                    othersShown.emplace(otherPath, QPixmap::fromImage(std::move(image)));
            othersMade = true;
        }
        const auto shown = othersShown.find(path);
        return show(box, path, shown == othersShown.end() ? QPixmap() : shown->second);
    }

private:
    static bool show(QLabel& box, const QString& path, const QPixmap& picture)
    {
        if (picture.isNull())
            return false;
        showLoadedPicture(box, picture, path);
        return true;
    }

    std::future<QImage> felt;
    std::future<std::map<QString, QImage>> others;
    std::map<QString, QPixmap> othersShown;
    bool othersMade = false;
};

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
QLabel* makePictureBox(QWidget& window, const ControlSpec& layoutRow, int frameWidth, TablePictures& pictures)
{
    auto* box = new QLabel(&window);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setGeometry(layoutRow.left, layoutRow.top, layoutRow.width, layoutRow.height);
    if (pictures.show(*box, picturePath(layoutRow))) {
        // The picture's layout size, whatever pixels it carries for the screen.
        const QSize size = box->pixmap().deviceIndependentSize().toSize();
        box->resize(size.width() + 2 * frameWidth, size.height() + 2 * frameWidth);
    }
    return box;
}

QWidget* makeBanner(QWidget& window, const ControlSpec& layoutRow, TablePictures& pictures)
{
    QLabel* banner = makePictureBox(window, layoutRow, 1, pictures);
    banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    banner->setLineWidth(1);
    banner->setAutoFillBackground(true);
    return banner;
}

QWidget* makeReadOut(QWidget& window, const ControlSpec& layoutRow)
{
    auto* label = new ReadOut(qText(layoutRow.text), &window);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(readOutFont());
    setColours(*label, Qt::white, QColor(255, 0, 0));
    return label;
}

QWidget* makeButton(QWidget& window, const ControlSpec& layoutRow)
{
    auto* button = new QPushButton(shownLayoutText(layoutRow.text), &window);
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
    list->setEditText(shownLayoutText(layoutRow.text));
    setColours(*list, Qt::black, Qt::white);
    return list;
}

QWidget* makeControl(QWidget& window, const ControlSpec& layoutRow, TablePictures& pictures)
{
    switch (layoutRow.kind) {
    case ControlKind::CardBox:
        return makeCardBox(window);
    case ControlKind::Banner:
        return makeBanner(window, layoutRow, pictures);
    case ControlKind::ResultPicture:
        return makePictureBox(window, layoutRow, 0, pictures);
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
    if (!isPictureBox(layoutRow))
        control.setGeometry(layoutRow.left, layoutRow.top, layoutRow.width, layoutRow.height);
    if (!layoutRow.toolTip.empty())
        control.setToolTip(shownLayoutText(layoutRow.toolTip));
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

QLabel* addBackground(QWidget& window)
{
    // 600 x 549 on a 548-pixel client area: the last row is cut off, never scaled away.
    auto* background = new QLabel(&window);
    background->setObjectName(QStringLiteral("tableBackground"));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background->setGeometry(0, 0, tableWidth, feltPictureHeight);
    background->lower();
    return background;
}
} // namespace

QFont tableFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 8);
}

QFont readOutFont()
{
    return layoutFont(QStringLiteral("Arial"), 9.75);
}

void buildTableControls(QWidget& window, double pictureZoom)
{
    TablePictures pictures(window.devicePixelRatio(), pictureZoom);
    window.setFont(tableFont());
    QLabel* background = addBackground(window);
    std::vector<std::pair<int, QWidget*>> controls;
    for (const ControlSpec& layoutRow : tableLayout) {
        QWidget* control = makeControl(window, layoutRow, pictures);
        placeControl(*control, layoutRow);
        controls.emplace_back(layoutRow.tabIndex, control);
    }
    // A shown banner covers the lower part of its row of cards, never the reverse.
    for (const ControlSpec& layoutRow : tableLayout) {
        if (layoutRow.kind == ControlKind::Banner)
            window.findChild<QWidget*>(qText(layoutRow.name))->raise();
    }
    // The felt's picture is taken last: by then its worker has had the longest time.
    pictures.show(*background, feltFile());
    setTabOrder(controls);
}
