// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QScrollArea;
class QWidget;

// A page of a window that scrolls where the window is smaller than the page (a small
// screen, a large screen scale), instead of cutting it: a wrapped text mid-line, the last
// rows of a grid.
QScrollArea* scrollingPage(QWidget* page, QWidget* parent);

// Sizes window so that every page shows whole, its wrapped texts at their full height, with
// no scrolling. The pages can still be made smaller than that: they scroll.
void resizeToShowWholePages(QWidget& window, const QList<QScrollArea*>& pages);
