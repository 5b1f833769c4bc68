// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

// GCC and Clang say in different ways that ThreadSanitizer is on.
#if defined(__SANITIZE_THREAD__)
#define TCP_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TCP_THREAD_SANITIZER 1
#endif
#endif
#if defined(TCP_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

// Data handed from one thread to another through a library that is not built with
// ThreadSanitizer (Qt's thread pool, libpulse's main loop): the sanitizer ignores that library's
// locks and threads, so it cannot see that the second thread reads only after the first has
// written. The first thread calls handedOver() once its writes are done, the second calls
// takenOver() before it reads, both with the same address. Nothing in other builds.
#if defined(TCP_THREAD_SANITIZER)
inline void handedOver(const void* where)
{
    __tsan_release(const_cast<void*>(where));
}
inline void takenOver(const void* where)
{
    __tsan_acquire(const_cast<void*>(where));
}
#else
inline void handedOver(const void*) {}
inline void takenOver(const void*) {}
#endif
