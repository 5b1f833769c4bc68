// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QThreadPool;

// The threads for the work beside the table that grows with the record: opening and checking
// it, Statistics' reading, exact odds and export, and Practice's mistakes. It leaves the table a
// processor: one worker fewer than there are processors (at least one), at a lower priority
// where Qt can set one. It also keeps that work off Qt's global pool, which Qt 6.4's painting
// borrows to scale pictures and waits for: a long reading there held the next deal's cards.
// Called on the application's thread, once the application exists.
QThreadPool& backgroundPool();
