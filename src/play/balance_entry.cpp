// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/balance_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool isBlank(char c)
{
    // Only spaces and tabs count as blanks, so a line break around the number leaves the entry
    // invalid.
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Digits with an optional point, then an optional exponent, filling the whole text.
bool isUnsignedDecimal(std::string_view text)
{
    std::size_t at = skipDigits(text, 0);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t afterPoint = skipDigits(text, at + 1);
        digits += afterPoint - at - 1;
        at = afterPoint;
    }
    // A point alone, as in "." or ".e5", has no digit and fails; ".5" and "5." pass.
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponentEnd = skipDigits(text, at);
        // An exponent mark needs a digit after it: "5e" and "5e+" fail here.
        if (exponentEnd == at)
            return false;
        at = exponentEnd;
    }
    return at == text.size();
}

// For a valid decimal too far out for a double: whether it is huge (rather than tiny).
bool isBeyondDoubleRange(std::string_view text)
{
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = text.substr(exponentAt + 1);
        const bool isNegative = digits.front() == '-';
        if (digits.front() == '+' || digits.front() == '-')
            digits.remove_prefix(1);
        for (const char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        if (isNegative)
            exponent = -exponent;
    }
    // The power of ten of the first significant digit, e.g. 0 for "5.2", -3 for "0.001".
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    // A mantissa of only zeros is zero whatever its exponent, so it counts as tiny, not huge.
    if (firstSignificant == std::string_view::npos)
        return false;
    // For "0.001e400": point 1, first significant digit at 4, so leading is -3, and -3 + 400 = 397
    // > 0 means huge; "123.4" gives leading 2.
    const long leading = firstSignificant < point
        ? static_cast<long>(point - firstSignificant) - 1
        : -static_cast<long>(firstSignificant - point);
    return leading + exponent > 0;
}
} // namespace

BalanceEntry parseBalanceEntry(std::string_view text)
{
    text = trimmed(text);
    bool isNegative = false;
    // Only one sign is taken; a second one, as in "--5", reaches isUnsignedDecimal and fails
    // there.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        isNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isUnsignedDecimal(text))
        return {};

    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Infinity then fails the range check below as TooLarge, and a value too tiny for a double
    // becomes 0.
    if (error == std::errc::result_out_of_range)
        magnitude = isBeyondDoubleRange(text) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc{} || end != text.data() + text.size())
        return {};

    // Rounds to the nearest whole credit, ties to even under the default rounding mode: "2.5"
    // gives 2, "3.5" gives 4.
    const double rounded = std::nearbyint(isNegative ? -magnitude : magnitude);
    // A huge negative such as "-1e400" becomes minus infinity and lands here as TooLarge, not as
    // Negative.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return {BalanceEntryVerdict::TooLarge, fallbackResetBalance};
    // "-0.4" rounds to negative zero, which is not below 0, so it is accepted as 0.
    if (rounded < 0)
        return {BalanceEntryVerdict::Negative, 0};
    return {BalanceEntryVerdict::Accepted, static_cast<std::int32_t>(rounded)};
}
