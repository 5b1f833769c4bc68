// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <numbers>

// Builds WAV files for the tests: a RIFF header, a fmt chunk and the given data.
inline QByteArray waveFile(int channels, int rate, int bits, const QByteArray& data,
                           std::uint16_t formatTag = 1, const QByteArray& extraChunk = {})
{
    const auto le = [](auto value) {
        QByteArray bytes(sizeof(value), '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const int blockAlign = channels * bits / 8;
    QByteArray fmt = le(formatTag) + le(std::uint16_t(channels)) + le(std::uint32_t(rate))
        + le(std::uint32_t(rate * blockAlign)) + le(std::uint16_t(blockAlign))
        + le(std::uint16_t(bits));
    QByteArray body = "WAVE" + extraChunk + "fmt " + le(std::uint32_t(fmt.size())) + fmt
        + "data" + le(std::uint32_t(data.size())) + data;
    if (data.size() % 2)
        body.append('\0');
    return "RIFF" + le(std::uint32_t(body.size())) + body;
}

// A 16-bit mono tone of the given length.
inline QByteArray toneWave(int milliseconds, double frequency = 440.0)
{
    constexpr int rate = 22050;
    QByteArray data;
    const int frames = rate * milliseconds / 1000;
    for (int i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::int16_t>(
            8000.0 * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
        char bytes[2];
        qToLittleEndian(sample, bytes);
        data.append(bytes, 2);
    }
    return waveFile(1, rate, 16, data);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
