// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;
class QLabel;
class QString;
class QWidget;

// Installs, once for the whole program, the accessible interfaces of the table's own
// kinds: the table window reads as a frame, as every main window does, and a read-out as
// "meaning: value", and the sound list by its purpose. The table window calls it as it is built.
void installTableAccessibleInterfaces(QWidget& window);

// The label is a read-out: a screen reader names it "Balance: 100" from its text as it is,
// and " - " or "000", shown before any hand, as "none".
void markReadOut(QLabel& label, const QString& meaning);

// A list named by what it is for ("Play sounds"), its value the text it shows.
void giveListAFixedName(QComboBox& list, const QString& name);
