// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

inline constexpr int sampleRate = 22050;

// A RIFF WAVE file of 16-bit PCM, one channel, at sampleRate.
QByteArray encodeWav(const std::vector<std::int16_t>& samples);
