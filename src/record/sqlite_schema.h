// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QSqlDatabase;

// Brings a hand-record file from the schema version it holds to the current one, each step
// in its own transaction together with its new PRAGMA user_version, so a file is always at
// one whole version. Gives the reason when it cannot (a file from a newer game is left as
// it is); empty on success.
QString upgradeHandRecordSchema(QSqlDatabase& database, int currentVersion);
