// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "wav_file.h"

namespace {

void putLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    // Writes size bytes of value, least significant byte first.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xffu));
}

} // namespace

QByteArray encodeWav(const std::vector<std::int16_t>& samples)
{
    constexpr std::uint32_t bytesPerSample = 2;
    // Two bytes per mono sample.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(44 + dataSize));
    bytes.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes still to come plus the
    // data.
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    putLittleEndian(bytes, 16, 4); // size of the format block
    putLittleEndian(bytes, 1, 2); // PCM
    putLittleEndian(bytes, 1, 2); // mono
    putLittleEndian(bytes, sampleRate, 4);
    // Bytes per second, 22050 × 2 = 44100.
    putLittleEndian(bytes, sampleRate * bytesPerSample, 4);
    // Bytes per sample frame, then bits per sample on the next line.
    putLittleEndian(bytes, bytesPerSample, 2);
    putLittleEndian(bytes, 16, 2);
    bytes.append("data");
    putLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}
