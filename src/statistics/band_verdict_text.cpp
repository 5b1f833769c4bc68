// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/band_verdict_text.h"

#include "statistics/text_format.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Outside the middle 95% of sessions a result is called rare.
constexpr double rareShare = 0.025;

struct BandVerdict
{
    // Gives the free functions here a tr() context for translation.
    Q_DECLARE_TR_FUNCTIONS(BandVerdict)
};

// A share as "about 80%", never "about 0%" or "about 100%".
QString aboutPercent(double share)
{
    // Thresholds keep the extremes from rounding to 0% or 100%: a share of 0.995 reads "more than
    // 99%".
    if (share > 0.99)
        return BandVerdict::tr("more than %1").arg(shareText(0.99, 0));
    if (share < 0.01)
        return BandVerdict::tr("less than %1").arg(shareText(0.01, 0));
    // Rounds to a whole percent: 0.804 becomes 0.80.
    return BandVerdict::tr("about %1").arg(shareText(static_cast<double>(std::lround(share * 100.0)) / 100.0, 0));
}

QString standingSentence(const SessionVerdict& verdict)
{
    const QString result = creditsText(verdict.result);
    const QString hands = handsText(verdict.hands);
    const double above = verdict.shareAbove();
    // shareAbove is the share of best-play sessions that did better. Example: 0.8 reads "lower
    // than about 80%", and 0.3 reads "higher than about 70%".
    if (above >= 0.5)
        return BandVerdict::tr("Your result, %1 over %2, is lower than %3 of sessions played with the best play at your "
                  "stakes.").arg(result, hands, aboutPercent(above));
    return BandVerdict::tr("Your result, %1 over %2, is higher than %3 of sessions played with the best play at your "
              "stakes.").arg(result, hands, aboutPercent(1.0 - above));
}

QString rarenessSentence(const SessionVerdict& verdict)
{
    const double above = verdict.shareAbove();
    // Rare means one of the two 2.5% tails. Example: shareAbove 0.99 leaves 0.01 below, read as
    // once in 100 sessions.
    if (above > 1.0 - rareShare)
        return BandVerdict::tr("Results this low come about once in %1 sessions.", nullptr, pluralCount(oneIn(1.0 - above)))
            .arg(countText(oneIn(1.0 - above)));
    if (above < rareShare)
        return BandVerdict::tr("Results this high come about once in %1 sessions.", nullptr, pluralCount(oneIn(above)))
            .arg(countText(oneIn(above)));
    return BandVerdict::tr("Runs like this happen.");
}

QString fairDealClause(std::optional<bool> dealLooksFair)
{
    if (!dealLooksFair)
        return {};
    return *dealLooksFair ? BandVerdict::tr("The fair-deal check sees nothing wrong.")
                          : BandVerdict::tr("The fair-deal check finds the hands dealt unusual: see Fair deal.");
}

QString methodSentence(const SessionVerdict& verdict)
{
    return verdict.standing.method == odds::SessionMethod::Exact
        ? BandVerdict::tr("Worked out exactly, from every deal of every hand at its own stakes.")
        : BandVerdict::tr("Worked out from the exact mean and spread of every hand with the normal approximation, which is "
             "close at this many hands.");
}

// Where the decisions were not the best: how far each of them and the cards moved the result
// from the best play's expectation.
QString decisionsSentence(const SessionVerdict& verdict)
{
    // Left out when no decision was valued or when the cost would round to 0 credits.
    if (verdict.decisionsValued == 0 || verdict.decisionCost < 0.5)
        return {};
    return BandVerdict::tr("From the %1 the best play expects, your decisions gave up about %2 on average and the cards "
              "did the rest, %3.")
        .arg(creditsText(std::llround(verdict.expected)), countText(std::llround(verdict.decisionCost)),
             creditsText(std::llround(verdict.cardsEffect())));
}

void append(QString& text, const QString& sentence)
{
    // Empty sentences, such as an unanswered fair-deal check, are skipped, so no double spaces
    // appear.
    if (sentence.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += sentence;
}
} // namespace

std::int64_t oneIn(double share)
{
    // Example: 0.023 gives 1/0.023 = 43.48, rounded to 43. A share of 0 or less gives 0, and a
    // share above 1 still gives 1.
    return share <= 0 ? 0 : std::max<std::int64_t>(1, std::llround(1.0 / share));
}

QString bandVerdictText(const SessionVerdict& verdict, std::optional<bool> dealLooksFair)
{
    // No hands and too few hands each return a single sentence of their own; only then is the full
    // verdict assembled.
    if (verdict.hands == 0)
        return BandVerdict::tr("No hands yet: the band shows what the best play gives once there are.");
    if (verdict.hasTooFewHands())
        return BandVerdict::tr("Your result is %1 over %2: too few hands to judge by. From %3 hands on, this says where it "
                  "stands against the best play.")
            .arg(creditsText(verdict.result), handsText(verdict.hands), countText(fewestHandsToJudge));
    QString text = standingSentence(verdict);
    append(text, rarenessSentence(verdict));
    append(text, fairDealClause(dealLooksFair));
    append(text, decisionsSentence(verdict));
    append(text, methodSentence(verdict));
    return text;
}
