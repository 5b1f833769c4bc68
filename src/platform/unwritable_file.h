// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Why a file cannot be written, in words for the player: a folder in its place, a folder
// that cannot be made, what the system answers when the file is opened for writing, or a
// full disk.
// Leaves the file and its folder as they were.
QString whyUnwritable(const QString& path);
