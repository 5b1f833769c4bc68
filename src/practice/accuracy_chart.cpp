// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/accuracy_chart.h"

#include "practice/score_text.h"

#include <QPainter>
#include <QStringList>

namespace {
// Gap in pixels around the plot, and between the right-aligned axis labels and the plot's left
// edge.
constexpr int margin = 4;
}

AccuracyChart::AccuracyChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("accuracyChart"));
    setMinimumHeight(80);
    // Starting from an empty list gives the chart its "none yet" accessible name before any
    // session is known.
    setAccuracies({});
}

QSize AccuracyChart::sizeHint() const
{
    return {360, 96};
}

void AccuracyChart::setAccuracies(std::vector<double> all)
{
    // Only the newest `shownSessions` are kept. With 25 fractions, the first 5 are erased and the
    // latest 20 remain, oldest first.
    if (all.size() > shownSessions)
        all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(shownSessions));
    accuracies = std::move(all);
    QStringList figures;
    for (const double accuracy : accuracies)
        figures << practice::accuracyText(accuracy);
    // The accessible name reads the same fractions in the same order as the bars, with the plural
    // form chosen by the count.
    setAccessibleName(accuracies.empty()
                          ? tr("Accuracy over practice sessions: none yet")
                          : tr("Accuracy over the last %n practice sessions, oldest first: %1", nullptr,
                               static_cast<int>(accuracies.size()))
                                .arg(figures.join(QStringLiteral(", "))));
    update();
}

void AccuracyChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString full = practice::accuracyText(1.0);
    const QString none = practice::accuracyText(0.0);
    // The axis is as wide as the full-accuracy label plus a margin on each side. The labels are
    // aligned inside the axis minus one margin, which leaves a gap before the plot.
    const int axisWidth = fontMetrics().horizontalAdvance(full) + 2 * margin;
    const QRect plot = rect().adjusted(axisWidth, margin, -margin, -margin);
    painter.fillRect(plot, palette().base());
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one pixel because an outlined QRect covers one pixel beyond its right and bottom
    // edges.
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect axis(0, plot.top(), axisWidth - margin, plot.height());
    painter.drawText(axis, Qt::AlignRight | Qt::AlignTop, full);
    painter.drawText(axis, Qt::AlignRight | Qt::AlignBottom, none);
    if (accuracies.empty()) {
        painter.drawText(plot, Qt::AlignCenter, tr("No practice yet"));
        return;
    }
    // Each slot is sized for the full 20 sessions, so bars keep their width and fewer sessions
    // leave the right side empty. For example, a 300-pixel plot gives 15-pixel slots.
    const int slot = plot.width() / static_cast<int>(shownSessions);
    for (std::size_t i = 0; i < accuracies.size(); ++i) {
        // Scaled to the plot height minus the two border rows and rounded: 0.5 over an 82-pixel
        // plot gives 40.
        const int height = static_cast<int>(accuracies[i] * (plot.height() - 2) + 0.5);
        // Skips the left border and a one-pixel gap, then leaves one pixel free on the slot's
        // right. The bar ends just above the bottom border.
        const QRect bar(plot.left() + 1 + static_cast<int>(i) * slot + 1, plot.bottom() - height, slot - 2, height);
        // The last fraction is the session under way, drawn in the highlight colour.
        const bool isCurrent = i + 1 == accuracies.size();
        painter.fillRect(bar, isCurrent ? palette().highlight() : palette().button().color().darker(140));
    }
}
