// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Renders the Practice window, a drill answered and the Strategy page, to PNG files for
// people to look at:
//   practice_screenshots <output folder>
// The scale comes from QT_SCALE_FACTOR, as for the table's screenshots.
#include "language/language_choice.h"
#include "language/translators.h"
#include "practice/practice_window.h"
#include "record/sqlite_record_store.h"
#include "support/record_script.h"
#include "support/screenshot_file.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {
// A record of past practice, so that the chart has sessions to show.
void writePastSessions(const QString& path)
{
    SqliteRecordStore record(path);
    if (!record.open().isEmpty())
        return;
    PracticeStore store(path);
    if (!store.open().isEmpty())
        return;
    const int rights[] = {11, 13, 12, 16, 15, 18};
    for (const int right : rights) {
        PracticeSession session;
        session.score = {20, right, 0.3 * (20 - right)};
        store.save(session);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The system's language (LANGUAGE, LC_ALL, LANG), as the game would speak it.
    speakLanguage(app, chooseLanguage(QString(), systemLanguageEnvironment()));
    if (argc != 2) {
        std::fprintf(stderr, "usage: practice_screenshots <output folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    QDir::setCurrent(QStringLiteral(TCP_TEST_ASSET_DIR));
    QTemporaryDir recordFolder;
    const QString recordFile = recordFolder.filePath(QStringLiteral("hand-record.sqlite"));
    writePastSessions(recordFile);

    auto engine = std::make_shared<std::mt19937>(3);
    PracticeSetup setup;
    setup.recordFile = recordFile;
    setup.draw = [engine](std::int16_t n) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n)(*engine));
    };
    PracticeWindow window(nullptr, setup);
    // The window takes the size that shows its pages whole, even where the offscreen screen
    // at 2x is smaller.
    window.show();
    for (int i = 0; i < 7; ++i) {
        window.answer(i % 3 != 0);
        window.next();
    }
    window.answer(true);
    QApplication::processEvents();
    bool isWritten = saveScreenshot(window.grab().toImage(), folder, "practice");
    window.findChild<QTabWidget*>(QStringLiteral("practicePages"))->setCurrentIndex(1);
    QApplication::processEvents();
    isWritten = saveScreenshot(window.grab().toImage(), folder, "practice-strategy") && isWritten;
    return isWritten ? 0 : 1;
}
