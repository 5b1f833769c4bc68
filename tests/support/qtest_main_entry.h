// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "support/test_registry.h"

#include <QTest>

// The tests of a folder are linked into one program. Each test file still ends with Qt Test's
// QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN, whose common part is redefined here: instead
// of main() it defines the same body as a function that the registry runs by the file's name.
// Every test file takes this header first, as part of the tests' precompiled header.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                    \
    namespace {                                                                                \
    int runTestClass(int argc, char* argv[])                                                   \
    {                                                                                          \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                     \
        __VA_ARGS__                                                                            \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&tc, argc, argv);                                                  \
    }                                                                                          \
    [[maybe_unused]] const bool isRegistered = testRegistry::add(__FILE__, runTestClass);     \
    }
