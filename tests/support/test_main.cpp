// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// The main() of a folder's test program: "tests_game test_hand_flow [Qt Test options]" runs the
// class of test_hand_flow.cpp with those options, as its own program would have.
#include "support/test_registry.h"

#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    const testRegistry::Run run = argc > 1 ? testRegistry::find(argv[1]) : nullptr;
    if (!run) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options]\nTests in this program:\n",
                     argc > 0 ? argv[0] : "tests");
        for (const std::string& name : testRegistry::names())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // Numbers are written as the game writes them in English, its default language, whatever
    // the locale of the machine that runs the tests; a test of another language sets its own.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt Test reads the rest as its own command line, the program's name first.
    argv[1] = argv[0];
    return run(argc - 1, argv + 1);
}
