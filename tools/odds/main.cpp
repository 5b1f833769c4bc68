// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "direct_check.h"
#include "hand_report.h"
#include "hand_text.h"
#include "monte_carlo.h"
#include "report_text.h"
#include "rule_options.h"
#include "session_report.h"
#include "strategy_report.h"

#include "odds/odds_report.h"

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {
// Printed to standard output by --help, followed by ruleOptionsUsage, and to standard error
// whenever parseOptions gives up; in that case the program exits with 2.
const char* const usage =
    "Usage: tcp-odds [--help] [--json] [--summary] [--monte-carlo N] [--seed S] [--direct-check] [--threads N]\n"
    "       tcp-odds --hand \"Qh 6s 4d\" [--ante N] [--pair-plus M] [--json]\n"
    "       tcp-odds --strategy [--json]\n"
    "       tcp-odds --session HANDS [--ante N] [--pair-plus M] [--json]\n"
    "       any of these with the rule options below\n"
    "Exact odds and the best play of Three Card Poker, by enumerating every deal.\n"
    "  --hand CARDS     what Play and Fold return for one hand, against every dealer hand;\n"
    "                   ranks A K Q J T (or 10) 9 .. 2 or the game's 1 .. 13, suits s h d c\n"
    "  --ante N         with --hand: the Ante (and Play) in credits; figures then in credits\n"
    "  --pair-plus M    with --hand: the Pair Plus stake in credits (default 0); with a pay\n"
    "                   table (40-30-6-4-1) it sets the Pair Plus pays instead, see below\n"
    "  --strategy       the best play in words, how a Pair Plus stake changes it, the card-removal\n"
    "                   exceptions and, for each highest and second card of a high-card hand,\n"
    "                   the lowest third card worth playing\n"
    "  --session HANDS  the band of net results a session of HANDS hands gives with the best play:\n"
    "                   its mean, standard deviation, chance to end ahead and the balance it\n"
    "                   needs to last with a 95% chance; stakes by --ante (default 5) and\n"
    "                   --pair-plus (default 0), in credits\n"
    "  --json           one JSON object instead of text tables (every hand class included)\n"
    "  --summary        leave out the table of every hand class\n"
    "  --monte-carlo N  also play N random deals through the game's own settlement code\n"
    "  --seed S         seed of those random deals (default 1)\n"
    "  --direct-check   also settle every hand class against every dealer hand the slow way\n"
    "  --threads N      threads for the enumeration (default: one per core)\n";

// Everything parseOptions reads. Each empty optional means the flag was not given, and each mode
// picks its own default for it.
struct Options
{
    bool isJson = false;
    // Cleared by --summary. Session and strategy use it only to reject --summary, which they do
    // not accept.
    bool withEveryHand = true;
    bool withDirectCheck = false;
    bool isStrategy = false;
    // Deals are sampled only when this is above 0, so a zero or negative --monte-carlo runs no
    // sampling.
    long long monteCarloDeals = 0;
    unsigned long long seed = 1;
    // 0 unless --threads is given. It is passed unchanged to enumerateDeals.
    unsigned threads = 0;
    std::optional<std::string> hand;
    // The stakes stay as text until the mode is known. A session turns them into numbers with
    // countValue, which names the bad value. The other modes use stakeValue, which fails into the
    // usage text.
    std::optional<std::string> anteText;
    std::optional<std::string> pairPlusText;
    // The numeric stakes are filled only after parsing. runHand falls back to an Ante of 1 and
    // runSession to 5; both fall back to a Pair Plus of 0.
    std::optional<long long> ante;
    std::optional<long long> pairPlus;
    std::optional<long long> sessionHands;
    // Rule flags are stored here as they arrive. A repeated flag overwrites the earlier one, and
    // RuleOptions::rules() merges them afterwards.
    odds::RuleOptions rules;
};

// A value an option cannot take: the program says which and why, and exits 2.
struct BadOption : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A stake given on the command line; the bound keeps every sum far inside 64 bits.
long long stakeValue(const char* text)
{
    // std::stoll skips leading blanks and accepts a sign. It throws on text with no number at all.
    // Trailing text is caught by the check below: for "5x", used is 1 and text[1] is 'x', so it
    // throws.
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (text[used] != '\0' || value < 0 || value > 1000000)
        throw std::out_of_range("stake");
    // These are plain std exceptions, not BadOption, so main answers them with the usage text.
    return value;
}

// A whole number from `lowest` to `highest`, or a message that says what the option takes.
long long countValue(const std::string& option, const std::string& text, long long lowest, long long highest,
                     const std::string& what)
{
    // Any exception from std::stoll becomes used = 0, so every bad input reaches the one message
    // below. For example, "--session 12abc" yields: --session takes a number of hands from 1 to
    // 100000000, not "12abc".
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size() || value < lowest || value > highest)
        throw BadOption(option + " takes " + what + " from " + std::to_string(lowest) + " to "
                        + std::to_string(highest) + ", not \"" + text + "\"");
    return value;
}

// A session's figures name what is wrong with its values; the other reports show the usage.
void readSessionOptions(Options& options)
{
    // A session rejects the flags of the other reports; !withEveryHand means --summary was given.
    // --threads and --seed are not checked here and are ignored.
    if (options.hand || options.isStrategy || !options.withEveryHand || options.withDirectCheck
        || options.monteCarloDeals > 0)
        throw BadOption("--session goes with --ante, --pair-plus, --json and the rule options only");
    if (options.anteText)
        options.ante = countValue("--ante", *options.anteText, 0, 1000000, "a stake in credits");
    if (options.pairPlusText)
        options.pairPlus = countValue("--pair-plus", *options.pairPlusText, 0, 1000000, "a stake in credits");
    // The defaults match runSession (Ante 5, Pair Plus 0). So this fires only for an explicit
    // "--ante 0" together with no Pair Plus, or a Pair Plus of 0.
    if (options.ante.value_or(5) == 0 && options.pairPlus.value_or(0) == 0)
        throw BadOption("--session needs a stake: an Ante or a Pair Plus above 0");
}

// Three ways out. It returns nullopt for an unknown flag or a disallowed mix, which gives the
// usage text. It throws BadOption for a value it can name. It lets std exceptions from number
// conversions pass to main.
std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value-taking flag matches only when another argument follows. A trailing "--hand"
        // therefore falls to the final else and gives the usage text.
        const bool hasValue = i + 1 < argc;
        std::string error;
        // Rule options are tried first. "--pair-plus 40-30-6-4-1" is read here as a pay table,
        // while "--pair-plus 3" comes back NotARuleOption and reaches the stake branch below.
        const odds::RuleOptionRead rule =
            hasValue ? odds::readRuleOption(options.rules, arg, argv[i + 1], error) : odds::RuleOptionRead::NotARuleOption;
        if (rule == odds::RuleOptionRead::Bad)
            throw BadOption(error);
        // The rule option used the next argument as its value, so skip it.
        if (rule == odds::RuleOptionRead::Read)
            ++i;
        else if (arg == "--json")
            options.isJson = true;
        else if (arg == "--summary")
            options.withEveryHand = false;
        else if (arg == "--strategy")
            options.isStrategy = true;
        else if (arg == "--direct-check")
            options.withDirectCheck = true;
        else if (arg == "--monte-carlo" && hasValue)
            options.monteCarloDeals = std::stoll(argv[++i]);
        else if (arg == "--seed" && hasValue)
            options.seed = std::stoull(argv[++i]);
        else if (arg == "--threads" && hasValue)
            options.threads = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (arg == "--hand" && hasValue)
            options.hand = argv[++i];
        else if (arg == "--ante" && hasValue)
            options.anteText = argv[++i];
        else if (arg == "--pair-plus" && hasValue)
            options.pairPlusText = argv[++i];
        else if (arg == "--session" && hasValue)
            options.sessionHands = countValue("--session", argv[++i], 1, 100000000, "a number of hands");
        else if (arg == "--session")
            throw BadOption("--session takes a number of hands");
        else
            return std::nullopt;
    }
    // The session path returns before stakeValue runs, because readSessionOptions has already
    // checked its stakes.
    if (options.sessionHands) {
        readSessionOptions(options);
        return options;
    }
    if (options.anteText)
        options.ante = stakeValue(options.anteText->c_str());
    if (options.pairPlusText)
        options.pairPlus = stakeValue(options.pairPlusText->c_str());
    // Stakes mean something only to --hand here; without a hand they give the usage text.
    const bool hasStakes = options.ante || options.pairPlus;
    if (hasStakes && !options.hand)
        return std::nullopt;
    // --strategy excludes --hand, --summary, --direct-check and --monte-carlo.
    if (options.isStrategy && (options.hand || !options.withEveryHand || options.withDirectCheck
                               || options.monteCarloDeals > 0))
        return std::nullopt;
    return options;
}

int runHand(const Options& options)
{
    // A hand that cannot be read exits with 2 and the reader's one-line reason.
    const odds::HandText read = odds::readHandText(*options.hand);
    if (!read.isRead()) {
        std::cerr << "tcp-odds: " << read.error << "\n";
        return 2;
    }
    const Deck& deck = standardDeck();
    const odds::DecisionTable table(deck);
    odds::Stakes stakes;
    // The casts cannot overflow, since stakeValue caps every stake at 1000000.
    stakes.ante = static_cast<std::int32_t>(options.ante.value_or(1));
    stakes.pairPlus = static_cast<std::int32_t>(options.pairPlus.value_or(0));
    // With neither stake given, the report works per unit Ante, with the placeholder Ante of 1
    // from above.
    const bool isPerUnitAnte = !options.ante && !options.pairPlus;
    const odds::HandReport report =
        odds::reportHand(deck, table, options.rules.rules(), read.cards, stakes, isPerUnitAnte);
    if (options.isJson)
        odds::writeHandJson(std::cout, report);
    else
        odds::writeHandText(std::cout, report);
    return 0;
}

int runStrategy(const Options& options)
{
    const Deck& deck = standardDeck();
    const odds::StrategyCard card = odds::strategyCard(deck, odds::countHandClasses(deck), options.rules.rules());
    if (options.isJson)
        odds::writeStrategyJson(std::cout, card);
    else
        odds::writeStrategyText(std::cout, card);
    return 0;
}

// The stakes were already checked and defaulted the same way by readSessionOptions.
int runSession(const Options& options)
{
    odds::Stakes stakes;
    stakes.ante = static_cast<std::int32_t>(options.ante.value_or(5));
    stakes.pairPlus = static_cast<std::int32_t>(options.pairPlus.value_or(0));
    const odds::SessionReport report = odds::reportSession(options.rules.rules(), stakes, *options.sessionHands);
    if (options.isJson)
        odds::writeSessionJson(std::cout, report);
    else
        odds::writeSessionText(std::cout, report);
    return 0;
}

// The modes are tried in a fixed order: session, then hand, then strategy, then the full
// enumeration. parseOptions has already rejected most conflicting mixes.
int run(const Options& options)
{
    if (options.sessionHands)
        return runSession(options);
    if (options.hand)
        return runHand(options);
    if (options.isStrategy)
        return runStrategy(options);
    const Deck& deck = standardDeck();
    const odds::Enumeration enumeration = odds::enumerateDeals(deck, options.threads);
    const odds::OddsReport report = odds::summarize(deck, enumeration, options.rules.rules());
    std::optional<odds::MonteCarloResult> monteCarlo;
    // This must come after summarize, since the sampled rules are the weakest cards that the
    // report found.
    if (options.monteCarloDeals > 0)
        monteCarlo = odds::runMonteCarlo(deck, report.rules, options.monteCarloDeals, options.seed,
                                         report.bestRule.weakestCards, report.queenSixFour.weakestCards);
    std::optional<odds::DirectCheck> directCheck;
    if (options.withDirectCheck)
        directCheck = odds::checkEveryClass(deck, enumeration, report);

    // Optional sections are passed as pointers, null when they were not run.
    if (options.isJson) {
        odds::writeJson(std::cout, report, monteCarlo ? &*monteCarlo : nullptr, directCheck ? &*directCheck : nullptr);
    } else {
        odds::writeText(std::cout, report, options.withEveryHand);
        if (monteCarlo)
            odds::writeMonteCarloText(std::cout, report, *monteCarlo);
        if (directCheck)
            odds::writeDirectCheckText(std::cout, *directCheck);
    }
    // The exit code is 1 only when a direct check ran and found classes that disagree; otherwise
    // it is 0.
    return directCheck && directCheck->classesDisagreeing > 0 ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Help is recognised only as the sole argument; elsewhere --help is an unknown flag and exits
    // with 2.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage << odds::ruleOptionsUsage;
        return 0;
    }
    std::optional<Options> options;
    try {
        options = parseOptions(argc, argv);
    } catch (const BadOption& bad) {
        std::cerr << "tcp-odds: " << bad.what() << "\n";
        return 2;
    } catch (const std::exception&) {
        // Any other std exception, such as one from std::stoll or stakeValue, is treated as a
        // usage error.
        options.reset(); // a number that does not parse
    }
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    return run(*options);
}
