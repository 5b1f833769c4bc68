// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class HandRecord;
class QObject;

// Opens the record once the window has painted for the first time, from the event loop, so
// that loading the SQL driver and reading the file never hold up the first picture of the
// table. Rows sent before then wait in the record.
void openAfterFirstPaint(QObject& window, HandRecord& record);
