// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The test classes linked into one folder's test program, each under the name of its file
// ("test_hand_flow" for tests/game/test_hand_flow.cpp); see qtest_main_entry.h.
namespace testRegistry {

// What Qt Test's main() would do for one class, given main()'s arguments.
using Run = int (*)(int argc, char* argv[]);

// Adds the class of the file at path (the file's name without its folder and extension).
bool add(const char* path, Run run);
// The class of that file, or nullptr.
Run find(const std::string& name);
// Every name added, in order.
std::vector<std::string> names();

} // namespace testRegistry
