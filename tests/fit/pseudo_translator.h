// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

// A made-up language for finding texts that cannot grow: every letter carries an accent, and
// every run of text is 40% longer, closed in brackets: "Deal" reads "[Ðéàl~~]". Placeholders
// (%1, %n, %L2), access keys (&), line breaks, HTML tags and entities stay as they are, so the
// program behaves as in English. The same text always gives the same translation.
QString pseudoTranslation(const QString& source);

// Answers every text of every context, Qt's own included, with its pseudo-translation.
class PseudoTranslator final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
