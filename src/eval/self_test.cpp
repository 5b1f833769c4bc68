// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/self_test.h"

#include "eval/classify.h"
#include "eval/compare.h"

std::vector<std::string> evaluationSelfTestMessages(const Deck& deck)
{
    // Seven-Six-Seven, Jack-Six-Six, and Ace-Three-Two of spades (a straight flush).
    const HandSlots samples[] = {makeHand(19, 5, 32), makeHand(49, 18, 31), makeHand(0, 2, 1)};
    std::vector<std::string> messages;
    // One message per sample, in the order the samples are listed.
    for (const HandSlots& hand : samples) {
        std::string text;
        // The cards are joined by single blanks, and each card is named by the text of its deck
        // position.
        for (std::size_t slot = 0; slot < 3; ++slot) {
            if (slot > 0)
                text += ' ';
            text += deck.at(static_cast<std::size_t>(hand[slot])).toString();
        }
        // Lines are separated by "\r\n", and the flag reads "True" or "False".
        text += "\r\nisStraight: ";
        text += isStraight(deck, hand) ? "True" : "False";
        // The values line starts with a blank and lists the lowest value first, so "7h 6s 7d"
        // gives " 6 7 7".
        text += "\r\n " + std::to_string(lowCardValue(deck, hand)) + ' '
            + std::to_string(middleCardValue(deck, hand)) + ' '
            + std::to_string(highCardValue(deck, hand));
        messages.push_back(std::move(text));
    }
    return messages;
}
