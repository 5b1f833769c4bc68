// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/pulse_library.h"

#include <dlfcn.h>

std::optional<PulseLibrary> PulseLibrary::load(const char* file)
{
    // Local: libpulse's symbols are ours to look up, not the whole process's to bind to.
    void* const handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return std::nullopt;
    PulseLibrary pulse;
    bool complete = true;
#define TCP_PULSE_RESOLVE(name)                                                                \
    pulse.name = reinterpret_cast<decltype(pulse.name)>(dlsym(handle, #name));                 \
    complete = complete && pulse.name != nullptr;
    TCP_PULSE_FUNCTIONS(TCP_PULSE_RESOLVE)
#undef TCP_PULSE_RESOLVE
    if (!complete) {
        // Nothing of it has run, so it may go again.
        dlclose(handle);
        return std::nullopt;
    }
    return pulse;
}
