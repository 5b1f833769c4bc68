// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether the sound server's socket answers, where the sound library looks first: the
// PULSE_SERVER setting when it names a local socket, else the user's own
// ($XDG_RUNTIME_DIR/pulse/native, which PipeWire serves too). True when the server is named
// some other way (a network address): that is left to the library to try.
//
// Qt 6.4 connects to the server once, at the first use of its audio devices, and never again
// if the server is not there then; the game asks this first, so that a server that starts
// after the game is still found.
bool soundServerAnswers();

// The socket that soundServerAnswers() tries, or empty when it tries none.
QString soundServerSocket();
