// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// The one source of the target that builds a shared precompiled header (cmake/ProjectPrecompiled.cmake).
