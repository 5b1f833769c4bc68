// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <optional>

// Every libpulse function the game calls.
#define TCP_PULSE_FUNCTIONS(F)                                                                 \
    F(pa_threaded_mainloop_new)                                                                \
    F(pa_threaded_mainloop_free)                                                               \
    F(pa_threaded_mainloop_start)                                                              \
    F(pa_threaded_mainloop_stop)                                                               \
    F(pa_threaded_mainloop_lock)                                                               \
    F(pa_threaded_mainloop_unlock)                                                             \
    F(pa_threaded_mainloop_get_api)                                                            \
    F(pa_threaded_mainloop_set_name)                                                           \
    F(pa_context_new)                                                                          \
    F(pa_context_set_state_callback)                                                           \
    F(pa_context_connect)                                                                      \
    F(pa_context_get_state)                                                                    \
    F(pa_context_disconnect)                                                                   \
    F(pa_context_unref)                                                                        \
    F(pa_proplist_new)                                                                         \
    F(pa_proplist_sets)                                                                        \
    F(pa_proplist_free)                                                                        \
    F(pa_stream_new_with_proplist)                                                             \
    F(pa_stream_set_state_callback)                                                            \
    F(pa_stream_set_started_callback)                                                          \
    F(pa_stream_set_write_callback)                                                            \
    F(pa_stream_connect_playback)                                                              \
    F(pa_stream_get_state)                                                                     \
    F(pa_stream_write)                                                                         \
    F(pa_stream_drain)                                                                         \
    F(pa_stream_disconnect)                                                                    \
    F(pa_stream_unref)                                                                         \
    F(pa_operation_cancel)                                                                     \
    F(pa_operation_unref)                                                                      \
    F(pa_sample_spec_valid)                                                                    \
    F(pa_usec_to_bytes)

// The sound server's client library, loaded when the first sound is played rather than by the
// loader before main(): libpulse brings a dozen libraries of its own (codecs among them), and
// binding them all used to delay every start of the game, sounds on or off. A system without
// the library, or with one that lacks a function, is silent; the game runs on.
//
// The functions are called through this table, spelled as libpulse spells them
// (`pulse.pa_stream_write(...)`). The game does not link libpulse, so a direct call would not
// link either.
struct PulseLibrary
{
#define TCP_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    TCP_PULSE_FUNCTIONS(TCP_PULSE_POINTER)
#undef TCP_PULSE_POINTER

    // The library as Debian's libpulse0 installs it.
    static constexpr char defaultFile[] = "libpulse.so.0";

    // Loads the library (found as the system's loader finds libraries) and every function
    // above; nothing when the library or any function is missing. A loaded library stays
    // loaded to the end of the process: its threads may still be ending when we are done.
    static std::optional<PulseLibrary> load(const char* file = defaultFile);
};
