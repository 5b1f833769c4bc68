// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_location.h"

#include <QStandardPaths>

QString handRecordFilePath()
{
    // Never the configuration folder: the record is data the player keeps, not a setting.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trivela/trivela-3cp/hand-record.sqlite");
}
