// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/score_text.h"

#include "coach/coach_text.h"
#include "words/amount_text.h"

#include <QCoreApplication>

#include <cmath>

namespace practice {
namespace {
struct ScoreText
{
    Q_DECLARE_TR_FUNCTIONS(ScoreText)
};
} // namespace

QString accuracyText(double accuracy)
{
    return words::percentText(static_cast<double>(std::lround(100.0 * accuracy)), 0);
}

QString scoreText(const Score& score)
{
    QString text = ScoreText::tr("Drills: %1. Right: %2.").arg(words::amountText(score.drills), words::amountText(score.right));
    if (score.drills == 0)
        return text;
    text += QLatin1Char(' ') + ScoreText::tr("Accuracy: %1.").arg(accuracyText(score.accuracy()));
    if (score.right < score.drills) {
        // In the coach's precision: a tenth of a credit.
        const double amount = std::round(score.averageGivenUp() * 10.0) / 10.0;
        text += QLatin1Char(' ');
        if (amount == 0.0)
            text += ScoreText::tr("Wrong answers gave up less than %1 credits on average.").arg(creditsText(0.1));
        else if (amount == 1.0)
            text += ScoreText::tr("Wrong answers gave up 1 credit on average.");
        else
            text += ScoreText::tr("Wrong answers gave up %1 credits on average.").arg(creditsText(amount));
    }
    return text;
}

} // namespace practice
