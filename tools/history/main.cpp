// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_csv.h"
#include "record/record_location.h"
#include "record/sqlite_record_store.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// Printed through printf with the game's own record path filling the %s: to the standard output
// for --help, and to the standard error after a bad argument.
const char* const usage =
    "Usage: tcp-history [--help] [--record FILE] [--output FILE]\n"
    "Writes the game's hand record as CSV: every hand and every balance event (start-up,\n"
    "reset, cash out), oldest first, one line each under a header line.\n"
    "  --record FILE  the record to read (default: the game's own, %s)\n"
    "  --output FILE  write the CSV to FILE instead of the standard output\n"
    "It only reads, so it can run beside a game in play.\n";

struct Options
{
    QString record;
    std::string output;
};

// Reads the arguments as pairs from argv[1] on. Any unknown word makes it fail, and so does
// --record or --output as the last word with no value after it. A repeated option keeps its last
// value. Example: "--output" alone gives i = 1 with hasValue false, so false.
bool parseOptions(int argc, char* argv[], Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--record" && hasValue)
            options.record = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--output" && hasValue)
            options.output = argv[++i];
        else
            return false;
    }
    return true;
}

// The header is written even when rows is empty. The flush comes before the test so that a write
// error still held in the buffer shows in the stream state, which stays bad once any write has
// failed.
bool writeCsv(std::ostream& out, const std::vector<RecordRow>& rows)
{
    out << recordCsvHeader();
    for (const RecordRow& row : rows)
        out << recordCsvLine(row);
    out.flush();
    return bool(out);
}
} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QByteArray defaultRecord = handRecordFilePath().toLocal8Bit();
    // Help is honoured only as the first argument; anywhere later it fails parsing like any
    // unknown word.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(usage, defaultRecord.constData());
        return 0;
    }
    // Starts from the game's own record and no output file, and an empty output means the standard
    // output.
    Options options{handRecordFilePath(), {}};
    // Exit status is 2 for bad usage, 1 for a missing, unreadable or unwritable file, and 0 once
    // the CSV is written.
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, usage, defaultRecord.constData());
        return 2;
    }
    if (!QFileInfo::exists(options.record)) {
        std::fprintf(stderr, "tcp-history: there is no record %s (the game makes it when it starts)\n",
                     qPrintable(options.record));
        return 1;
    }
    SqliteRecordStore record(options.record, true);
    // open gives an empty string on success and the reason otherwise.
    if (const QString reason = record.open(); !reason.isEmpty()) {
        std::fprintf(stderr, "tcp-history: cannot read %s: %s\n", qPrintable(options.record),
                     qPrintable(reason));
        return 1;
    }
    QString failure;
    const std::vector<RecordRow> rows = record.readAll(&failure);
    if (!failure.isEmpty()) {
        // A short or damaged export would pass for the whole record: write none.
        std::fprintf(stderr, "tcp-history: cannot read %s: %s\n", qPrintable(options.record), qPrintable(failure));
        return 1;
    }
    bool isWritten = false;
    if (options.output.empty()) {
        isWritten = writeCsv(std::cout, rows);
    } else {
        // Binary mode writes the line endings of the CSV lines unchanged, with no text-mode
        // translation. When the file cannot be opened, writeCsv is never called.
        std::ofstream file(options.output, std::ios::binary);
        isWritten = file && writeCsv(file, rows);
    }
    if (!isWritten) {
        std::fprintf(stderr, "tcp-history: cannot write the CSV\n");
        return 1;
    }
    return 0;
}
