// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/hand_classes.h"

#include "cards/card_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace odds {
namespace {
// A card as the class code and the texts read it: value 2-14 with the Ace as 14, and the suit
// taken one below getSuit so that it can index the four-entry suit renaming.
struct CardFace
{
    int value; // 2-14
    int suit;  // 0-3
};

std::array<CardFace, 3> faces(const Deck& deck, const HandSlots& hand)
{
    std::array<CardFace, 3> result{};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        // The three slots are deck positions, looked up in the deck to get each card's value and
        // suit.
        const cCard& card = deck.at(static_cast<std::size_t>(hand[slot]));
        result[slot] = {card.getValue(), card.getSuit() - 1};
    }
    return result;
}

// The code of the hand with its suits renamed by `renaming`: cards sorted by value, high first.
std::int32_t renamedCode(const std::array<CardFace, 3>& cards, const std::array<int, 4>& renaming)
{
    // Each card becomes (14 - value) * 4 + renamed suit, so an Ace of renamed suit 0 is 0 and
    // higher values get smaller codes. Sorting ascending makes the result independent of slot
    // order. Example: Ace in suit 0, King in suit 1 and Two in suit 0 give 0, 5 and 48, and so (0
    // * 64 + 5) * 64 + 48 = 368.
    std::array<int, 3> codes{};
    for (std::size_t i = 0; i < 3; ++i)
        codes[i] = (14 - cards[i].value) * 4 + renaming[static_cast<std::size_t>(cards[i].suit)];
    std::sort(codes.begin(), codes.end());
    return (codes[0] * 64 + codes[1]) * 64 + codes[2];
}

// An evaluation value 2-14 as the short card text writes its rank.
std::string valueText(int value)
{
    return shortValueText(value == 14 ? 1 : value);
}

std::string suitsText(const std::array<CardFace, 3>& cards)
{
    const bool s01 = cards[0].suit == cards[1].suit;
    const bool s02 = cards[0].suit == cards[2].suit;
    const bool s12 = cards[1].suit == cards[2].suit;
    // Three equal suits give "suited". Otherwise the first matching pair, in the order the cards
    // are given, is named.
    if (s01 && s02)
        return "suited";
    const auto pair = [&](std::size_t a, std::size_t b) {
        return valueText(cards[a].value) + "," + valueText(cards[b].value) + " suited";
    };
    if (s01)
        return pair(0, 1);
    if (s02)
        return pair(0, 2);
    if (s12)
        return pair(1, 2);
    return "offsuit";
}

// The cards in the order the hand is read: a pair first, otherwise high to low.
std::array<CardFace, 3> readingOrder(std::array<CardFace, 3> cards)
{
    std::sort(cards.begin(), cards.end(), [](const CardFace& a, const CardFace& b) {
        return a.value != b.value ? a.value > b.value : a.suit < b.suit;
    });
    // A pair below its odd card, sorted as K,9,9, is turned to 9,9,K. A pair above its odd card,
    // such as 9,9,5, already leads.
    if (cards[1].value == cards[2].value && cards[0].value != cards[1].value)
        std::rotate(cards.begin(), cards.begin() + 1, cards.end());
    if (cards[0].value == 14 && cards[1].value == 3 && cards[2].value == 2)
        std::rotate(cards.begin(), cards.begin() + 1, cards.end()); // the Ace plays low
    return cards;
}

HandClass describeClass(const Deck& deck, const RatedHand& hand, std::size_t index)
{
    const auto cards = readingOrder(faces(deck, hand.cards));
    HandClass described;
    described.ranks = valueText(cards[0].value) + "-" + valueText(cards[1].value) + "-"
        + valueText(cards[2].value);
    // The suits of a three of a kind are not described.
    described.suits = hand.category == HandCategory::ThreeOfAKind ? "-" : suitsText(cards);
    described.category = hand.category;
    described.showdownKey = hand.showdownKey;
    described.isMiniRoyal = hand.isMiniRoyal;
    described.representative = index;
    return described;
}
} // namespace

std::int32_t suitClassCode(const Deck& deck, const HandSlots& hand)
{
    const auto cards = faces(deck, hand);
    std::array<int, 4> renaming{};
    std::iota(renaming.begin(), renaming.end(), 0);
    // std::iota starts the renaming at 0,1,2,3, the first permutation, so next_permutation visits
    // all 24 renamings. Keeping the smallest code gives every hand of one class the same code.
    std::int32_t lowest = renamedCode(cards, renaming);
    while (std::next_permutation(renaming.begin(), renaming.end()))
        lowest = std::min(lowest, renamedCode(cards, renaming));
    return lowest;
}

std::vector<HandClass> handClasses(const Deck& deck, std::span<const RatedHand> hands,
                                   std::span<const ShowdownCounts> counts)
{
    std::vector<HandClass> classes;
    std::map<std::int32_t, std::size_t> classOfCode;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        // try_emplace inserts only for a code not yet seen, and its index is the class's place
        // before push_back. The first hand seen becomes the representative, and its counts stand
        // for the class.
        const auto [entry, isNew] = classOfCode.try_emplace(suitClassCode(deck, hands[i].cards), classes.size());
        if (isNew) {
            classes.push_back(describeClass(deck, hands[i], i));
            classes.back().counts = counts[i];
        }
        HandClass& handClass = classes[entry->second];
        ++handClass.handCount;
        // This stays true only while each later hand of the class has counts equal to the
        // representative's.
        handClass.isCountedAlike = handClass.isCountedAlike && handClass.counts == counts[i];
    }
    // Classes are ordered by showdownKey, highest first, then by suits text. Classes that tie on
    // both keep the order in which they were first seen.
    std::stable_sort(classes.begin(), classes.end(), [](const HandClass& a, const HandClass& b) {
        return a.showdownKey != b.showdownKey ? a.showdownKey > b.showdownKey : a.suits < b.suits;
    });
    return classes;
}

} // namespace odds
