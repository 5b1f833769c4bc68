// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/fair_deal_text.h"

#include "statistics/text_format.h"
#include "words/hand_names.h"

#include <QCoreApplication>

namespace {
struct FairDeal
{
    Q_DECLARE_TR_FUNCTIONS(FairDeal)
};

// The categories counted on their own, in the order of FairDealCategory; the rest is High Card.
constexpr std::array<HandCategory, fairDealCategoryCount - 1> countedAlone{
    HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight, HandCategory::Flush,
    HandCategory::Pair};

QString pText(double p)
{
    if (p < 0.001)
        return FairDeal::tr("p < %1").arg(words::decimalText(0.001, 3));
    return FairDeal::tr("p = %1").arg(words::decimalText(p, p < 0.01 ? 3 : 2));
}

} // namespace

QString fairDealCategoryText(FairDealCategory category)
{
    const auto index = static_cast<std::size_t>(category);
    return index < countedAlone.size() ? words::handName(countedAlone[index]) : words::highCardText();
}

QString categoryGroupText(const CategoryGroup& group)
{
    if (group.first == group.last)
        return fairDealCategoryText(group.first);
    //: Categories merged into one group of the check, best first: "Straight Flush to Flush".
    return FairDeal::tr("%1 to %2").arg(fairDealCategoryText(group.first), fairDealCategoryText(group.last));
}

QString fairDealVerdict(const FairDealCheck& check)
{
    if (!check.hasEnoughHands())
        return FairDeal::tr("Too few hands to judge the deal yet: %1 of the %2 the check needs.")
            .arg(handsText(check.hands), countText(check.handsNeeded));
    if (check.looksFair())
        return FairDeal::tr("The deal looks fair: %1 over %2.").arg(pText(check.pValue), handsText(check.hands));
    return FairDeal::tr("The counts are unusual: %1 over %2. A fair deal strays this far less than once in a "
                        "hundred checks.")
        .arg(pText(check.pValue), handsText(check.hands));
}
