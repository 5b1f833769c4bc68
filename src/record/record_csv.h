// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <optional>
#include <string>
#include <string_view>

// The record as CSV (RFC 4180: comma separated, CRLF line ends, fields quoted where they
// hold a comma, a quote or a line break). One line per row, in the columns of the header:
// tcp-history writes rows through recordCsvLine; the Statistics window's export writes the
// stored columns, in the same order, through appendCsvText and recordCsvValue.
std::string recordCsvHeader();
std::string recordCsvLine(const RecordRow& row);
// A value column as the line writes it: the shortest text that reads back as the same
// double ("-10", "0.1"), empty where there is none.
std::string recordCsvValue(const std::optional<double>& value);
// A text field added to a line as the line writes it: quoted only where it must be.
void appendCsvText(std::string& line, std::string_view field);
