// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <sqlite3.h>

#include <optional>

// Every SQLite function the export calls.
#define TCP_SQLITE_FUNCTIONS(F)                                                                \
    F(sqlite3_prepare_v2)                                                                      \
    F(sqlite3_bind_int64)                                                                      \
    F(sqlite3_step)                                                                            \
    F(sqlite3_finalize)                                                                        \
    F(sqlite3_errmsg)                                                                          \
    F(sqlite3_column_count)                                                                    \
    F(sqlite3_column_type)                                                                     \
    F(sqlite3_column_int64)                                                                    \
    F(sqlite3_column_double)                                                                   \
    F(sqlite3_column_text)                                                                     \
    F(sqlite3_column_bytes)

// The SQLite library of Qt's own SQLite driver, which the export reads through the driver's
// handle. The game does not link it: the loader would bind its many functions before main(),
// at every start, for an export that most runs never make. By the time of an export the driver
// has the library loaded, and this finds that same library and the functions above in it.
//
// The functions are called through this table, spelled as SQLite spells them
// (`sqlite.sqlite3_step(...)`).
struct SqliteLibrary
{
#define TCP_SQLITE_POINTER(name) decltype(&::name) name = nullptr;
    TCP_SQLITE_FUNCTIONS(TCP_SQLITE_POINTER)
#undef TCP_SQLITE_POINTER

    // The library as Debian's libsqlite3-0 installs it, which Qt's driver links.
    static constexpr char defaultFile[] = "libsqlite3.so.0";

    // The library and every function above, loaded once for the process and kept; nothing
    // when the library or a function is missing.
    static const std::optional<SqliteLibrary>& shared();
    // Loads the library found as the system's loader finds libraries; nothing when it or a
    // function is missing.
    static std::optional<SqliteLibrary> load(const char* file = defaultFile);
};
