// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/sqlite_library.h"

#include <dlfcn.h>

std::optional<SqliteLibrary> SqliteLibrary::load(const char* file)
{
    // Local: its symbols are ours to look up, not the whole process's to bind to.
    void* const handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return std::nullopt;
    SqliteLibrary sqlite;
    bool complete = true;
#define TCP_SQLITE_RESOLVE(name)                                                               \
    sqlite.name = reinterpret_cast<decltype(sqlite.name)>(dlsym(handle, #name));               \
    complete = complete && sqlite.name != nullptr;
    TCP_SQLITE_FUNCTIONS(TCP_SQLITE_RESOLVE)
#undef TCP_SQLITE_RESOLVE
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    return sqlite;
}

const std::optional<SqliteLibrary>& SqliteLibrary::shared()
{
    static const std::optional<SqliteLibrary> library = load();
    return library;
}
