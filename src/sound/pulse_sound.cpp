// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/pulse_sound.h"

#include <QCoreApplication>

#include "platform/hand_over.h"
#include "sound/pulse_library.h"

#include <pulse/timeval.h>

#include <algorithm>

namespace {
// The stream asks for this much ahead of what is being played: short, so that a sound starts
// at once and its end is heard when it comes.
constexpr pa_usec_t targetLatency = 100 * PA_USEC_PER_MSEC;

pa_sample_spec pulseFormatOf(const WaveFormat& format)
{
    pa_sample_spec layout{};
    layout.format = format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    layout.rate = static_cast<std::uint32_t>(format.sampleRate);
    layout.channels = static_cast<std::uint8_t>(format.channels);
    return layout;
}

// The main loop's lock orders everything of a sound's that its thread touches: our callbacks
// run with it held, after the code that set them up gave it back, and the destructor takes it
// after the last of them. ThreadSanitizer cannot see libpulse's lock, so it is told where the
// lock is taken and given back, on the sound's own address: the one thing a callback knows
// before it may read the sound.

// Holds the main loop's lock for a scope, for the code of a sound.
class LoopLock
{
public:
    LoopLock(const PulseLibrary& pulse, pa_threaded_mainloop* loop, const PulseSound* sound)
        : pulse(pulse), loop(loop), sound(sound)
    {
        pulse.pa_threaded_mainloop_lock(loop);
        takenOver(sound);
    }
    ~LoopLock()
    {
        handedOver(sound);
        pulse.pa_threaded_mainloop_unlock(loop);
    }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    const PulseLibrary& pulse;
    pa_threaded_mainloop* const loop;
    const PulseSound* const sound;
};

// A callback's turn on the main loop's thread, which holds the lock for it; self is the sound
// the callback was set up with.
class LoopTurn
{
public:
    explicit LoopTurn(void* self) : sound(static_cast<PulseSound*>(self)) { takenOver(sound); }
    ~LoopTurn() { handedOver(sound); }
    LoopTurn(const LoopTurn&) = delete;
    LoopTurn& operator=(const LoopTurn&) = delete;

    PulseSound* operator->() const { return sound; }

private:
    PulseSound* const sound;
};
} // namespace

PulseSound::PulseSound(const PulseLibrary& pulse, pa_threaded_mainloop* loop,
                       const QByteArray& server, const WaveSound& sound)
    : pulse(pulse), loop(loop), sound(sound)
{
    const pa_sample_spec layout = pulseFormatOf(sound.format);
    if (!pulse.pa_sample_spec_valid(&layout) || sound.samples.isEmpty()) {
        moveTo(Stage::Failed);
        return;
    }
    const LoopLock lock(pulse, loop, this);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    context = pulse.pa_context_new(pulse.pa_threaded_mainloop_get_api(loop),
                             name.isEmpty() ? "game" : name.constData());
    if (context == nullptr) {
        moveTo(Stage::Failed);
        return;
    }
    pulse.pa_context_set_state_callback(
        context, [](pa_context*, void* self) { LoopTurn(self)->contextChanged(); },
        this);
    // The desktop starts its sound server; a game does not start one of its own.
    if (pulse.pa_context_connect(context, server.isEmpty() ? nullptr : server.constData(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr)
        < 0)
        moveTo(Stage::Failed);
}

PulseSound::~PulseSound()
{
    if (context == nullptr)
        return;
    const LoopLock lock(pulse, loop, this);
    if (drain != nullptr) {
        pulse.pa_operation_cancel(drain);
        pulse.pa_operation_unref(drain);
    }
    if (stream != nullptr) {
        pulse.pa_stream_set_state_callback(stream, nullptr, nullptr);
        pulse.pa_stream_set_write_callback(stream, nullptr, nullptr);
        pulse.pa_stream_set_started_callback(stream, nullptr, nullptr);
        pulse.pa_stream_disconnect(stream);
        pulse.pa_stream_unref(stream);
    }
    pulse.pa_context_set_state_callback(context, nullptr, nullptr);
    pulse.pa_context_disconnect(context);
    pulse.pa_context_unref(context);
}

PulseSound::Stage PulseSound::waitPast(Stage from, std::chrono::steady_clock::time_point deadline,
                                       const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    changed.wait_until(lock, stop, deadline, [&] { return stage != from; });
    return stage;
}

void PulseSound::moveTo(Stage next)
{
    const std::lock_guard lock(mutex);
    // An ended sound stays ended, and a started one does not go back.
    if (stage == Stage::PlayedOut || stage == Stage::Failed || next <= stage)
        return;
    stage = next;
    changed.notify_all();
}

void PulseSound::contextChanged()
{
    switch (pulse.pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        moveTo(Stage::Failed);
        return;
    default:
        return;
    }
    const pa_sample_spec layout = pulseFormatOf(sound.format);
    pa_proplist* properties = pulse.pa_proplist_new();
    pulse.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream = pulse.pa_stream_new_with_proplist(context, "sound", &layout, nullptr, properties);
    pulse.pa_proplist_free(properties);
    if (stream == nullptr) {
        moveTo(Stage::Failed);
        return;
    }
    pulse.pa_stream_set_state_callback(
        stream, [](pa_stream*, void* self) { LoopTurn(self)->streamChanged(); }, this);
    pulse.pa_stream_set_started_callback(
        stream, [](pa_stream*, void* self) { LoopTurn(self)->started(); }, this);
    pulse.pa_stream_set_write_callback(
        stream,
        [](pa_stream*, std::size_t wanted, void* self) {
            LoopTurn(self)->writeSamples(wanted);
        },
        this);
    pa_buffer_attr buffer{};
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = static_cast<std::uint32_t>(pulse.pa_usec_to_bytes(targetLatency, &layout));
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    if (pulse.pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr)
        < 0)
        moveTo(Stage::Failed);
}

void PulseSound::streamChanged()
{
    switch (pulse.pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        moveTo(Stage::Connected);
        break;
    case PA_STREAM_FAILED: // no output device, among others
    case PA_STREAM_TERMINATED:
        moveTo(Stage::Failed);
        break;
    default:
        break;
    }
}

void PulseSound::started()
{
    moveTo(Stage::Playing);
}

void PulseSound::writeSamples(std::size_t wanted)
{
    const auto count = std::min<qsizetype>(qsizetype(wanted), sound.samples.size() - written);
    if (count > 0) {
        // No free function: libpulse copies the samples.
        if (pulse.pa_stream_write(stream, sound.samples.constData() + written, std::size_t(count),
                            nullptr, 0, PA_SEEK_RELATIVE)
            < 0) {
            moveTo(Stage::Failed);
            return;
        }
        written += count;
    }
    if (written < sound.samples.size() || drain != nullptr)
        return;
    // All of it is with the server: the drain answers once it has been played out (and starts
    // a sound shorter than the stream's start-up buffer).
    drain = pulse.pa_stream_drain(
        stream,
        [](pa_stream*, int success, void* self) {
            LoopTurn(self)->drained(success != 0);
        },
        this);
    if (drain == nullptr)
        moveTo(Stage::Failed);
}

void PulseSound::drained(bool success)
{
    moveTo(success ? Stage::PlayedOut : Stage::Failed);
}
