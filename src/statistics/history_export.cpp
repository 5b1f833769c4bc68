// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Exporting the hands the window shows to a CSV file: the save dialog, the export on a worker
// with a progress dialog and Cancel, and the message that says where the file went.
#include "statistics/statistics_window.h"

#include "platform/background_pool.h"
#include "statistics/text_format.h"

#include <QDir>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>

#include <limits>

// Falls back to the home folder when the platform names no documents folder or that folder is
// gone, so the save dialog opens on a folder that exists.
QString StatisticsWindow::exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// With no record open, it reports through exportFinished at once. Otherwise the work runs on a
// worker through runInBackground, and the same signal is sent from the watcher's finished handler.
// The progress dialog and the message box delete themselves on close, and the watcher deletes
// itself once its result is read.
void StatisticsWindow::exportHistory(const QString& path)
{
    const QString title = tr("Export the hand history");
    if (recordPath.isEmpty()) {
        emit exportFinished(tr("the hand record is off"), 0, false);
        return;
    }
    // A range of 0 to 0 makes the dialog a busy indicator until exportHands has counted the hands
    // and sets the real range through progressRangeChanged.
    auto* progress = new QProgressDialog(tr("Writing the hands to %1\u2026").arg(QDir::toNativeSeparators(path)),
                                         tr("Cancel"), 0, 0, this);
    progress->setObjectName(QStringLiteral("exportProgress"));
    progress->setWindowTitle(title);
    progress->setWindowModality(Qt::WindowModal);
    // The dialog appears only if the export runs past 300 ms, so a short record shows no dialog at
    // all.
    progress->setMinimumDuration(300);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    auto* watcher = new QFutureWatcher<ExportResult>(this);
    connect(watcher, &QFutureWatcher<ExportResult>::progressRangeChanged, progress, &QProgressDialog::setRange);
    connect(watcher, &QFutureWatcher<ExportResult>::progressValueChanged, progress, &QProgressDialog::setValue);
    // Cancel only asks the worker to stop. exportHands checks after each flushed chunk of about
    // 256 KiB, discards the unfinished file and adds a cancelled result.
    connect(progress, &QProgressDialog::canceled, watcher, [watcher] { watcher->cancel(); });
    connect(watcher, &QFutureWatcher<ExportResult>::finished, this, [this, watcher, progress, path, title] {
        watcher->deleteLater();
        progress->close();
        // A future that holds no result falls back to the value given here instead of calling
        // result() on an empty future.
        const ExportResult result = watcher->future().resultCount() > 0 ? watcher->future().result()
                                                                         : ExportResult{0, true, {}};
        emit exportFinished(result.failure, result.hands, result.isCancelled);
        // A cancelled export shows no message, since exportFinished has already told its
        // listeners.
        if (result.isCancelled)
            return;
        const QString shownPath = QDir::toNativeSeparators(path);
        // On success the count is written in words, with one hand worded on its own. On failure
        // the reason from the worker is shown, such as the file's error string.
        auto* box = new QMessageBox(result.failure.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, title,
                                    result.failure.isEmpty()
                                        ? (result.hands == 1 ? tr("1 hand was written to\n%1").arg(shownPath)
                                                             : tr("%1 hands were written to\n%2", nullptr,
                                                                  pluralCount(result.hands))
                                                                   .arg(countText(result.hands), shownPath))
                                        : tr("The history could not be written to %1: %2").arg(shownPath, result.failure),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("exportDone"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    // The view of this run exports from its first id on, and any other view from id 1. The largest
    // int64 as the last id leaves no hand off at the top.
    const std::int64_t firstId = shownView == View::ThisRun ? firstIdOfThisRun : 1;
    watcher->setFuture(runInBackground(&exportHands, recordPath, path, firstId,
                                       std::numeric_limits<std::int64_t>::max()));
}

void StatisticsWindow::onExportClicked()
{
    // The suggested file name tells the two views apart: hands-this-run.csv or hands.csv.
    const QString suggested = exportFolder()
        + (shownView == View::ThisRun ? QStringLiteral("/hands-this-run.csv") : QStringLiteral("/hands.csv"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the hand history"), suggested,
                                                      tr("CSV files (*.csv)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // An empty path means the dialog was cancelled, so nothing is exported.
    if (!path.isEmpty())
        exportHistory(path);
}
