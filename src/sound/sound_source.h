// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>

// What a sink reads for one sound: its samples, then silence without end. Qt 6.4's PulseAudio
// sink asks the server to drain the stream once its source is at its end and names itself as
// the one to answer; stopping or deleting the sink does not withdraw that request, so an answer
// that comes after the sink is gone lands, on PulseAudio's thread, in freed memory. A source
// that is never at its end keeps the sink from ever asking. The sound still ends by the sink's
// clock, and the sink is stopped while it plays the silence.
class SoundSource : public QIODevice
{
public:
    SoundSource(QByteArray samples, const QAudioFormat& format, QObject* parent);

    bool isSequential() const override;
    bool atEnd() const override;
    // The samples still to come: a sink that sizes its start-up buffer by them starts a short
    // sound as soon as it has the whole of it.
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    const QByteArray samples;
    // The byte of a silent sample: 8-bit samples are unsigned, centred on 128.
    const char silence;
    qint64 position = 0;
};
