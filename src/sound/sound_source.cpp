// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sound_source.h"

#include <algorithm>
#include <cstring>

SoundSource::SoundSource(QByteArray samples, const QAudioFormat& format, QObject* parent)
    : QIODevice(parent),
      samples(std::move(samples)),
      silence(format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0))
{
}

bool SoundSource::isSequential() const
{
    return true;
}

bool SoundSource::atEnd() const
{
    return false;
}

qint64 SoundSource::bytesAvailable() const
{
    // The samples not yet read, with QIODevice's own count added; this falls as reading goes on,
    // though reads never stop returning data.
    return samples.size() - position + QIODevice::bytesAvailable();
}

qint64 SoundSource::readData(char* data, qint64 maxSize)
{
    // Every read is filled. With 100 sample bytes left and maxSize 256, 100 are copied, 156 become
    // silence, and 256 is returned.
    const qint64 fromSound = std::min(maxSize, samples.size() - position);
    std::memcpy(data, samples.constData() + position, static_cast<std::size_t>(fromSound));
    position += fromSound;
    std::memset(data + fromSound, silence, static_cast<std::size_t>(maxSize - fromSound));
    return maxSize;
}

qint64 SoundSource::writeData(const char*, qint64)
{
    // Read-only: every write fails.
    return -1;
}
