// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/test_registry.h"

#include <string_view>
#include <utility>

namespace testRegistry {
namespace {
// Built on first call, so an add() made while another file's statics are being initialised still
// finds the list ready.
std::vector<std::pair<std::string, Run>>& entries()
{
    static std::vector<std::pair<std::string, Run>> all;
    return all;
}

std::string fileStem(std::string_view path)
{
    // With no '/', npos + 1 wraps to 0 and the whole path is kept; "tests/game/test_hand_flow.cpp"
    // gives "test_hand_flow", cut at the first dot.
    path = path.substr(path.find_last_of('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}
} // namespace

bool add(const char* path, Run run)
{
    entries().emplace_back(fileStem(path), run);
    return true;
}

Run find(const std::string& name)
{
    // Duplicate names are all kept in the list, and the first one added is the one found.
    for (const auto& [entryName, run] : entries())
        if (entryName == name)
            return run;
    return nullptr;
}

std::vector<std::string> names()
{
    std::vector<std::string> all;
    for (const auto& entry : entries())
        all.push_back(entry.first);
    return all;
}

} // namespace testRegistry
