// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

// While the table shows cards one at a time it takes no input, and what the player clicks
// or types meanwhile waits in the event queue. Acting on it later would act on a table that
// has moved on (a click on the greyed Deal would deal the next hand), so it is thrown away:
// every mouse button, key, wheel turn and shortcut waiting in the queue is taken out and
// dropped. Whatever else waits (painting, the window system's news, queued calls) is handled
// as usual; timers are left for the event loop, so an access key's click that began before
// the cards came still ends there, and the late-click guard drops it.
void dropWaitingInput();
