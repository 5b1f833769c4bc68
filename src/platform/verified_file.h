// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QByteArray;
class QString;

// Replaces the file at path with bytes, or leaves it exactly as it was. The bytes go to a
// temporary file beside it, each write checked, and take the file's place by a rename only
// once all of them are on the disk; the file is then read back. True only when it now holds
// these bytes. (Qt 6.4's QSaveFile renames its temporary file even when the last buffered
// write failed, so a full disk could leave an empty file: every write here is unbuffered
// and checked before the rename.)
bool replaceFileVerified(const QString& path, const QByteArray& bytes);
