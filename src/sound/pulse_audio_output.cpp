// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/pulse_audio_output.h"

#include "sound/alert_tone.h"
#include "sound/pulse_sound.h"
#include "sound/wave_file.h"

PulseAudioOutput::PulseAudioOutput(QByteArray server, QByteArray library)
    : server(std::move(server)), libraryFile(std::move(library))
{
}

PulseAudioOutput::~PulseAudioOutput()
{
    // No sound ever got a running loop, because the library was missing or the loop failed to
    // start, so there is nothing to stop or free.
    if (loop == nullptr)
        return;
    // The loop's thread only polls sockets: it ends at once, whatever the server does.
    pulse->pa_threaded_mainloop_stop(loop);
    pulse->pa_threaded_mainloop_free(loop);
}

int PulseAudioOutput::playedOut() const
{
    return playedOutCount.load();
}

pa_threaded_mainloop* PulseAudioOutput::mainloop()
{
    // The mutex makes the first sounds from several threads share one library load and one loop.
    const std::lock_guard lock(mutex);
    if (loop != nullptr)
        return loop;
    // The flag remembers a failed load as well, so a missing library is looked for only once.
    if (!loaded) {
        pulse = PulseLibrary::load(libraryFile.constData());
        loaded = true;
    }
    if (!pulse)
        return nullptr;
    pa_threaded_mainloop* made = pulse->pa_threaded_mainloop_new();
    if (made == nullptr)
        return nullptr;
    pulse->pa_threaded_mainloop_set_name(made, "audio");
    // A loop that does not start is freed, and loop stays null, so the next sound tries again with
    // a new one.
    if (pulse->pa_threaded_mainloop_start(made) < 0) {
        pulse->pa_threaded_mainloop_free(made);
        return nullptr;
    }
    loop = made;
    return loop;
}

bool PulseAudioOutput::play(const QString& path, std::stop_token stop)
{
    const std::optional<WaveSound> sound = readWaveFile(path);
    if (!sound)
        return false;
    playSound(*sound, stop);
    return true;
}

void PulseAudioOutput::playAlert(std::stop_token stop)
{
    playSound(alertTone(), stop);
}

void PulseAudioOutput::playSound(const WaveSound& sound, const std::stop_token& stop)
{
    pa_threaded_mainloop* const audio = mainloop();
    // The sound is silent without a loop, and it connects nothing when stop was asked before it
    // began.
    if (audio == nullptr || stop.stop_requested())
        return;
    using Stage = PulseSound::Stage;
    PulseSound playing(*pulse, audio, server, sound);
    const auto now = std::chrono::steady_clock::now;
    // Each stage has its own deadline, and the chain goes on only while the expected stage
    // follows. For the 240 ms alert, that is up to 2 s to connect, 3 s to start, then 1240 ms to
    // play out.
    Stage stage = playing.waitPast(Stage::Connecting, now() + connectBound, stop);
    if (stage == Stage::Connected)
        stage = playing.waitPast(Stage::Connected, now() + startBound, stop);
    if (stage == Stage::Playing)
        stage = playing.waitPast(Stage::Playing, now() + sound.length() + margin, stop);
    // Anything else: no server, no device, a stalled server, or asked to stop.
    if (stage == Stage::PlayedOut)
        ++playedOutCount;
}
