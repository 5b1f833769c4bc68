// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Writes a generated file, creating its folder, readable by every user: an installed game
// run by another user must still read the pictures and sounds.
bool writeOutputFile(const QString& path, const QByteArray& bytes, QString* error);
