// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/frm_sound_manager.h"

#include "cards/random.h"
#include "platform/settings_store.h"
#include "sound/audio_output.h"
#include "sound/sound_worker.h"

namespace {
// The number of the file after `counter` in a folder of `limit` files: 1 follows the last.
// Counted in int: a stored 32767 must wrap to 1, not overflow.
std::int16_t nextInTurn(std::int16_t counter, std::int16_t limit)
{
    const int next = counter + 1;
    return next > limit ? std::int16_t{1} : static_cast<std::int16_t>(next);
}

// A random first file; a draw of 0 is taken as 1.
std::int16_t randomStart(std::int16_t limit)
{
    const std::int16_t draw = randomInt(limit);
    return draw == 0 ? std::int16_t{1} : draw;
}

QString soundPath(const QString& folder, int fileNumber)
{
    return folder + QLatin1Char('/') + QString::number(fileNumber) + u".wav"_qs;
}

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

constexpr std::int16_t storedCounterLimit = 35;
} // namespace

// The categories that walk through their folder with a counter of this run.
struct frmSoundManager::Rotation
{
    QString category;
    QString folder;
    std::int16_t frmSoundManager::*counter;
    std::int16_t limit;
    // "super" counts 1 to 5 and plays files 3 to 7 of "misc".
    int firstFile;
};

const frmSoundManager::Rotation frmSoundManager::rotations[] = {
    {u"super"_qs, u"misc"_qs, &frmSoundManager::superCount, 5, 2},
    {u"big win"_qs, u"big win"_qs, &frmSoundManager::bigWinCount, 35, 0},
    {u"small win"_qs, u"small win"_qs, &frmSoundManager::smallWinCount, 50, 0},
    {u"nothing"_qs, u"nothing"_qs, &frmSoundManager::nothingCount, 70, 0},
    {u"reset creds"_qs, u"reset creds"_qs, &frmSoundManager::resetCredsCount, 31, 0},
};

frmSoundManager::frmSoundManager(SettingsStore& store, const QString& soundsFolder,
                                 std::unique_ptr<AudioOutput> output)
    : store(store),
      soundsFolder(withTrailingSlash(soundsFolder)),
      output(std::move(output)),
      pThread(std::make_unique<SoundWorker>())
{
    // The order of the draws is part of the game: a pinned seed gives the same starts.
    bigWinCount = randomStart(35);
    smallWinCount = randomStart(50);
    nothingCount = randomStart(70);
    resetCredsCount = randomStart(31);
    superCount = randomStart(5);
}

frmSoundManager::~frmSoundManager()
{
    if (pThread->isBusy())
        pThread->stopThread();
    pThread.reset();
}

void frmSoundManager::setPlayStatus(bool play)
{
    playStatus = play;
}

void frmSoundManager::pumpTheJam(const QString& category)
{
    if (!playStatus)
        return;
    if (category == u"about") {
        currentSound = u"misc/2.wav"_qs;
        playOnWorker();
        return;
    }
    for (const Rotation& rotation : rotations) {
        if (category != rotation.category)
            continue;
        std::int16_t& counter = this->*rotation.counter;
        currentSound = soundPath(rotation.folder, counter + rotation.firstFile);
        playOnWorker();
        counter = nextInTurn(counter, rotation.limit);
        return;
    }
    if (category == u"quitting")
        playQuitting();
    else if (category == u"startup")
        playStartup();
    // Anything else, "fold" included, has no sounds.
}

void frmSoundManager::playMySound(const QString& sound, std::stop_token stop)
{
    if (!output->play(soundsFolder + sound, stop))
        output->playAlert(stop);
}

void frmSoundManager::playOnWorker()
{
    pThread->runMethod([this, sound = currentSound](std::stop_token stop) {
        playMySound(sound, std::move(stop));
    });
}

void frmSoundManager::holdSounds()
{
    pThread->hold();
}

void frmSoundManager::releaseSounds()
{
    pThread->release();
}

void frmSoundManager::playStartup()
{
    startupCount = readStoredCounter(storedKeys::startupCounter);
    currentSound = soundPath(u"startup"_qs, startupCount);
    playOnWorker();
    startupCount = nextInTurn(startupCount, storedCounterLimit);
    writeStoredCounter(storedKeys::startupCounter, startupCount);
}

void frmSoundManager::playQuitting()
{
    quittingCount = readStoredCounter(storedKeys::quittingCounter);
    currentSound = soundPath(u"quitting"_qs, quittingCount);
    // Like any new sound, the goodbye cuts off whatever the worker still plays.
    pThread->stopThread();
    playMySound(currentSound);
    quittingCount = nextInTurn(quittingCount, storedCounterLimit);
    writeStoredCounter(storedKeys::quittingCounter, quittingCount);
}

// A stored counter is used as read, even outside 1-35; only an exact 0 becomes 1. A value that
// is not a whole number in 16-bit range (a hand-edited file) is read as 1 as well.
std::int16_t frmSoundManager::readStoredCounter(const QString& key) const
{
    const QString text =
        store.read(storedKeys::gameApplication, storedKeys::gameSection, key, u"0"_qs);
    bool isNumber = false;
    const std::int16_t counter = text.toShort(&isNumber);
    return isNumber && counter != 0 ? counter : std::int16_t{1};
}

// A counter that cannot be stored only repeats a sound next time: it fails quietly.
void frmSoundManager::writeStoredCounter(const QString& key, std::int16_t counter)
{
    (void)store.write(storedKeys::gameApplication, storedKeys::gameSection, key,
                QString::number(counter));
}
