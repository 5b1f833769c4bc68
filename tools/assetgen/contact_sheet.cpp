// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "contact_sheet.h"

#include "background_art.h"
#include "catalogue.h"
#include "icon_art.h"
#include "picture.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int gap = 8;
// The sheet fits thirteen pictures 93 pixels wide with their gaps: 13 × 101 + 8 = 1321 pixels.
constexpr int sheetWidth = 13 * (93 + gap) + gap;

// Lays pictures out left to right, starting a new row when one is full.
class SheetFlow
{
public:
    explicit SheetFlow(QPainter& painter) : painter_(painter) {}
    void place(const QImage& picture)
    {
        // A picture that would run past the right edge starts a new row. A picture wider than the
        // whole sheet is still drawn and gets cut off.
        if (x_ + picture.width() + gap > sheetWidth)
            newRow();
        painter_.drawImage(x_, y_, picture);
        x_ += picture.width() + gap;
        rowHeight_ = std::max(rowHeight_, picture.height());
    }
    // Calling this on an empty row moves down by only the gap, because rowHeight_ is 0.
    void newRow()
    {
        y_ += rowHeight_ + gap;
        x_ = gap;
        rowHeight_ = 0;
    }
    // The bottom includes the row still being filled plus one trailing gap.
    int bottom() const { return y_ + rowHeight_ + gap; }

private:
    QPainter& painter_;
    int x_ = gap;
    int y_ = gap;
    int rowHeight_ = 0;
};

} // namespace

QImage paintContactSheet()
{
    // The canvas is 4000 pixels tall and is cropped to the content at the end. Anything placed
    // below 4000 would be lost.
    QImage sheet = blankPicture(sheetWidth, 4000, QColor(60, 60, 60));
    QPainter painter(&sheet);
    SheetFlow flow(painter);
    for (const PictureOutput& picture : cardFolderPictures()) {
        // Each break goes before a match, so the back stands alone on the first row and the
        // banners start on a fresh row after the faces.
        if (picture.path == QLatin1String("Cards/1s.gif"))
            flow.newRow();
        if (picture.path == QLatin1String("Cards/Straight Flush.gif"))
            flow.newRow();
        flow.place(picture.paint(1));
    }
    flow.newRow();
    const auto builtIn = builtInPictures();
    // The built-in pictures are placed in reverse order, so the background, which comes first in
    // the list, lands last on its row.
    for (auto it = builtIn.rbegin(); it != builtIn.rend(); ++it)
        flow.place(it->paint(1));
    flow.newRow();
    for (const int size : iconSizes)
        flow.place(paintIcon(size));
    flow.newRow();
    flow.place(paintLayoutCheck());
    painter.end();
    return sheet.copy(0, 0, sheetWidth, flow.bottom());
}
