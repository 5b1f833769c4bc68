// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLoggingCategory>
#include <QSize>
#include <QString>

class QWidget;

// Texts in boxes of a fixed size: the table and its fixed dialogs keep every control where it
// is, in every language. A text that fits its box is left exactly as it is, in its own font. One
// that does not is set in a smaller font, a step at a time down to seven tenths of its size; a
// label wraps first where its box has room for more lines. A text that fits at none of them is
// logged under "trivela.fit" (the fit test makes a failure of it) and shown at the smallest.
Q_DECLARE_LOGGING_CATEGORY(textFit)

// The largest of font and its smaller steps in which text takes no more than box; flags as for
// QFontMetrics::size (Qt::TextShowMnemonic, Qt::TextWordWrap). font itself whenever it fits. For
// text painted into a picture; `what` names it in the log when it cannot fit.
QFont fontToFit(const QFont& font, const QString& text, QSize box, int flags, const QString& what);

// Fits the text of every button, check box, label and list that is a direct child of window to
// its box: now, and each time one of their texts changes.
void keepTextsInBoxes(QWidget& window);
