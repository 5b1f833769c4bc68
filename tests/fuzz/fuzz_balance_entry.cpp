// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/balance_entry.h"

#include <cstdlib>
#include <string>

// Whatever the player types, the entry check answers without fault, and an accepted
// balance reads back the same from its own decimal text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BalanceEntry entry = parseBalanceEntry(text);
    switch (entry.verdict) {
    case BalanceEntryVerdict::Accepted: {
        if (entry.balance < 0)
            std::abort();
        const BalanceEntry again = parseBalanceEntry(std::to_string(entry.balance));
        if (again.verdict != BalanceEntryVerdict::Accepted || again.balance != entry.balance)
            std::abort();
        break;
    }
    case BalanceEntryVerdict::TooLarge:
        if (entry.balance != fallbackResetBalance)
            std::abort();
        break;
    case BalanceEntryVerdict::NotANumber:
    case BalanceEntryVerdict::Negative:
        break;
    }
    return 0;
}
