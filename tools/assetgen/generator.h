// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where each kind of output goes; an empty folder or file skips that kind.
struct GeneratorTargets
{
    QString assetDir;
    QString builtInDir;
    QString iconDir;
    QString contactSheet;
    QString fontDir;
};

bool generateAll(const GeneratorTargets& targets, QString* error);
