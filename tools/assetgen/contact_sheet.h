// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// Every picture on one sheet, to be looked at by a person: the cards, the banners, the
// tags, the icons, the background and the background with the controls drawn over it.
QImage paintContactSheet();
