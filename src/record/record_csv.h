// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The record as CSV (RFC 4180: comma separated, CRLF line ends, fields quoted where they
// hold a comma, a quote or a line break). One line per row, in the columns of the header.

// One line of the record's CSV, field by field, added to the end of text. Every line of it is
// written through this: tcp-history's rows (recordCsvLine) and the Statistics window's
// export, which takes the stored columns straight from SQLite.
class CsvLine
{
public:
    explicit CsvLine(std::string& text) : text(text) {}

    void addText(std::string_view field); // quoted only where it must be
    void addNumber(std::int64_t number);
    // The shortest text that reads back as the same double ("-10", "0.1"); empty where
    // there is no value.
    void addValue(const std::optional<double>& value);
    void addEmpty();
    void end(); // the line's CRLF

private:
    void separate();

    std::string& text;
    bool isFirst = true;
};

std::string recordCsvHeader();
std::string recordCsvLine(const RecordRow& row);
