// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/wave_file.h"

#include <QFile>

#include <cstdint>

namespace {
constexpr std::uint16_t pcmTag = 1;
constexpr std::uint16_t extensibleTag = 0xFFFE;
// Anything larger is not one of the game's sounds; refusing it keeps a bad file from eating memory.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Byte `at` is the lowest. For example, 0x10 0x00 0x00 0x00 with width 4 gives 16. Callers keep
// `at + width` within the bytes.
std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct Chunk
{
    QByteArray id;
    qsizetype start = 0;
    qsizetype size = 0;
};

// The chunks of the RIFF body; the last one is cut to what the file holds.
QList<Chunk> chunksOf(const QByteArray& bytes)
{
    QList<Chunk> chunks;
    // Past the 12-byte header: "RIFF", the total size, "WAVE".
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const qsizetype declared = littleEndian(bytes, at + 4, 4);
        const qsizetype start = at + 8;
        // A chunk that declares more than the file holds is cut, so a truncated data chunk still
        // yields the samples present.
        chunks.append({bytes.mid(at, 4), start, std::min(declared, bytes.size() - start)});
        // Odd-sized chunks are followed by a pad byte: a declared size of 5 moves 8 + 5 + 1 = 14
        // bytes on.
        at = start + declared + (declared & 1);
    }
    return chunks;
}

std::optional<WaveFormat> formatOf(const QByteArray& bytes, const Chunk& fmt)
{
    if (fmt.size < 16)
        return std::nullopt;
    const auto tag = littleEndian(bytes, fmt.start, 2);
    const auto channels = static_cast<int>(littleEndian(bytes, fmt.start + 2, 2));
    const auto rate = static_cast<int>(littleEndian(bytes, fmt.start + 4, 4));
    // Offset 14 comes after the byte rate (8) and block align (12), neither of which is read.
    const auto bits = littleEndian(bytes, fmt.start + 14, 2);
    // Only mono or stereo 8- or 16-bit samples at 1000 to 192000 Hz are taken. The extensible tag
    // is accepted without its subformat being read.
    if ((tag != pcmTag && tag != extensibleTag) || channels < 1 || channels > 2
        || rate < 1000 || rate > 192000 || (bits != 8 && bits != 16))
        return std::nullopt;
    return WaveFormat{rate, channels, static_cast<int>(bits)};
}
} // namespace

std::chrono::microseconds WaveFormat::durationOf(qsizetype bytes) const
{
    const qint64 frames = bytes / bytesPerFrame();
    // Partial frames and fractions of a microsecond are dropped. For example, 88200 bytes at 4
    // bytes per frame and 44100 Hz are 22050 frames, or 500000 µs.
    return std::chrono::microseconds(frames * 1'000'000 / sampleRate);
}

std::chrono::milliseconds WaveSound::length() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(format.durationOf(samples.size()));
}

std::optional<WaveSound> parseWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveFormat> format;
    for (const Chunk& chunk : chunksOf(bytes)) {
        // A later fmt chunk replaces an earlier one. An invalid one clears the format, so data
        // chunks after it are skipped.
        if (chunk.id == "fmt ")
            format = formatOf(bytes, chunk);
        if (chunk.id != "data" || !format)
            continue;
        // A partial last frame is dropped: 10 bytes at 4 per frame keep 8. Less than one frame
        // ends the parse with no sound rather than looking further.
        const qsizetype whole = chunk.size - chunk.size % format->bytesPerFrame();
        if (whole <= 0)
            return std::nullopt;
        return WaveSound{*format, bytes.mid(chunk.start, whole)};
    }
    return std::nullopt;
}

std::optional<WaveSound> readWaveFile(const QString& path)
{
    QFile file(path);
    // Files over 64 MiB are refused before anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile)
        return std::nullopt;
    return parseWave(file.readAll());
}
