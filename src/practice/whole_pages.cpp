// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/whole_pages.h"

#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QScrollArea* scrollingPage(QWidget* page, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

namespace {
// The layouts between a page and its window keep the sizes they last asked of it: tell each
// that the page's least size changed, so the window's size hint is taken afresh.
void tellLayouts(QWidget& window, const QList<QScrollArea*>& pages)
{
    for (QScrollArea* area : pages)
        for (QWidget* widget = area; widget && widget != &window; widget = widget->parentWidget())
            widget->updateGeometry();
}
} // namespace

void resizeToShowWholePages(QWidget& window, const QList<QScrollArea*>& pages)
{
    window.ensurePolished();
    int width = 0;
    for (const QScrollArea* area : pages)
        width = std::max(width, area->widget()->sizeHint().width());
    // Each page asks for its whole size at the width of the widest; the window's layout adds
    // what lies around the pages (tabs, buttons, margins). A wrapped text's height is taken
    // at the width left beside a scroll bar: a page shown once with one, while the window
    // took its size, then fits without it.
    for (QScrollArea* area : pages) {
        const QWidget* page = area->widget();
        const int besideBar = width - area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        int height = page->sizeHint().height();
        if (page->hasHeightForWidth())
            height = std::max(height, page->heightForWidth(besideBar));
        area->setMinimumSize(width, height);
    }
    tellLayouts(window, pages);
    const QSize whole = window.sizeHint().expandedTo(window.minimumSizeHint());
    for (QScrollArea* area : pages)
        area->setMinimumSize(0, 0);
    // Freed again, so that on a small screen the window can be made smaller and its pages scroll.
    tellLayouts(window, pages);
    window.resize(whole);
}
