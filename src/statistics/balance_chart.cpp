// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/balance_chart.h"

#include "statistics/record_reader.h"
#include "statistics/text_format.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {
// Pen colour of the plotted net result or balance line and of its legend sample.
const QColor lineColour(0, 90, 160);
const QColor resetColour(200, 30, 30);
const QColor runStartColour(130, 130, 130);
const QColor gridColour(220, 220, 220);
const QColor expectationColour(20, 120, 70);
const QColor oneDeviationColour(40, 160, 100, 70);
const QColor twoDeviationsColour(40, 160, 100, 32);

// Clamps the variance at 0 first, so a negative variance gives a deviation of 0 instead of the NaN
// that std::sqrt returns for a negative argument.
double deviation(const BandPoint& point)
{
    return std::sqrt(std::max(point.variance, 0.0));
}

// A step of 1, 2 or 5 times a power of ten that cuts the range into about `parts` pieces.
double niceStep(double range, int parts)
{
    // The range is floored at 1, so a zero range still gives a positive step and a finite log10.
    // Example: range 730 and 5 parts give rough 146 and power 100; factor 1 gives 100, below 146,
    // so factor 2 returns 200.
    const double rough = std::max(range, 1.0) / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    // Reached when rough lies between 5 and 10 times the power. Example: rough 600 gives 100, 200
    // and 500, all too small, so 1000 is returned.
    return 10.0 * power;
}

// The step between the value lines: whole credits, so that every line has a label of its own.
double creditStep(double range)
{
    // For small ranges niceStep returns fractions, such as 0.5 for a range of 2, so the step is
    // raised to one credit.
    return std::max(1.0, niceStep(range, 5));
}

// Maps a hand number and a balance to a point inside the plot rectangle. firstHand stays 0 here.
// at() divides by lastHand - firstHand and by high - low, so scaleFor keeps both differences
// positive.
struct Scale
{
    QRectF plot;
    double firstHand = 0, lastHand = 1, low = 0, high = 1;

    QPointF at(double hand, double balance) const
    {
        // Balance grows upwards, so y is measured up from the plot's bottom. Example: with hands 0
        // to 100 on a plot whose left edge is 50 and width 500, hand 50 maps to x 300.
        return {plot.left() + (hand - firstHand) / (lastHand - firstHand) * plot.width(),
                plot.bottom() - (balance - low) / (high - low) * plot.height()};
    }
};

// The scale holds the line and, when one is drawn, the band's two deviations either side.
Scale scaleFor(const std::vector<BalancePoint>& points, const std::vector<BandPoint>& band, const QRectF& area,
               const QFontMetricsF& metrics)
{
    Scale scale;
    // points must not be empty, because lowest and back() are dereferenced. paintEvent calls this
    // only when the series has points.
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(),
        [](const BalancePoint& a, const BalancePoint& b) { return a.balance < b.balance; });
    auto lowValue = static_cast<double>(lowest->balance);
    auto highValue = static_cast<double>(highest->balance);
    // The band's outer edges, at two deviations, widen the value range so the whole band stays
    // inside the plot.
    for (const BandPoint& point : band) {
        lowValue = std::min(lowValue, point.mean - 2 * deviation(point));
        highValue = std::max(highValue, point.mean + 2 * deviation(point));
    }
    const double step = creditStep(highValue - lowValue);
    // The ends are rounded outwards to whole steps. Example: values -340 to 730 span 1070; rough
    // is 214, so the step is 500, low becomes -500 and high becomes 1000.
    scale.low = std::floor(lowValue / step) * step;
    // Keeps the height nonzero when every value is equal. Example: all values 0 give step 1, low 0
    // and high ceil(0) = 0, which is raised to 1.
    scale.high = std::max(std::ceil(highValue / step) * step, scale.low + step);
    // At least 1, so the hand axis never has zero width.
    scale.lastHand = std::max<double>(1.0, static_cast<double>(points.back().hands));
    // The left margin fits the wider of the labels of the two end values.
    const double labelWidth = std::max(metrics.horizontalAdvance(countText(static_cast<std::int64_t>(scale.low))),
                                       metrics.horizontalAdvance(countText(static_cast<std::int64_t>(scale.high))));
    // Top margin in line heights: room for one legend row, or for two when the band's legend row
    // is drawn too.
    const double legendRows = band.empty() ? 1.8 : 2.9;
    // The last hand's label is centred on the right edge of the plot: room for its half.
    const double rightMargin = std::max(
        12.0, metrics.horizontalAdvance(countText(static_cast<std::int64_t>(scale.lastHand))) / 2.0 + 2.0);
    // The bottom margin of 2.2 lines holds the hand labels, drawn one line under the plot, and the
    // axis title, drawn two lines under it.
    scale.plot = area.adjusted(labelWidth + 10, metrics.height() * legendRows, -rightMargin, -metrics.height() * 2.2);
    return scale;
}

// The area between `deviations` standard deviations below and above the expectation.
QPolygonF bandArea(const Scale& scale, const std::vector<BandPoint>& band, double deviations)
{
    // The upper edge runs left to right and the lower edge back right to left, so the outline goes
    // round the area once without crossing itself.
    QPolygonF area;
    area.reserve(static_cast<qsizetype>(2 * band.size()));
    for (const BandPoint& point : band)
        area << scale.at(static_cast<double>(point.hands), point.mean + deviations * deviation(point));
    for (auto point = band.rbegin(); point != band.rend(); ++point)
        area << scale.at(static_cast<double>(point->hands), point->mean - deviations * deviation(*point));
    return area;
}

void drawBand(QPainter& painter, const Scale& scale, const std::vector<BandPoint>& band)
{
    painter.setPen(Qt::NoPen);
    // The two-deviation area is filled first and the one-deviation area over it. Both colours are
    // translucent, so the inner area shows both layers and looks darker.
    painter.setBrush(twoDeviationsColour);
    painter.drawPolygon(bandArea(scale, band, 2.0));
    painter.setBrush(oneDeviationColour);
    painter.drawPolygon(bandArea(scale, band, 1.0));
    painter.setBrush(Qt::NoBrush);
    QPolygonF expectation;
    for (const BandPoint& point : band)
        expectation << scale.at(static_cast<double>(point.hands), point.mean);
    painter.setPen(QPen(expectationColour, 1.5, Qt::DashLine));
    painter.drawPolyline(expectation);
}

void drawGrid(QPainter& painter, const Scale& scale, const QFontMetricsF& metrics, const QPalette& palette)
{
    painter.setPen(QPen(gridColour, 1.0));
    const double step = creditStep(scale.high - scale.low);
    // Counted in steps, not summed, so that no line drifts off its whole value (and 0 keeps
    // its label).
    const auto lines = std::llround((scale.high - scale.low) / step);
    // Inclusive, so both ends get a line. Example: -500 to 1000 in steps of 500 gives lines = 3
    // and the values -500, 0, 500 and 1000.
    for (std::int64_t line = 0; line <= lines; ++line) {
        const double value = scale.low + static_cast<double>(line) * step;
        const QPointF left = scale.at(scale.firstHand, value);
        painter.setPen(QPen(gridColour, 1.0));
        painter.drawLine(left, QPointF(scale.plot.right(), left.y()));
        painter.setPen(palette.color(QPalette::Text));
        const QString label = countText(std::llround(value));
        // The label is right-aligned 6 px left of the plot and lowered by part of the ascent, so
        // it sits about level with its line.
        painter.drawText(QPointF(left.x() - 6 - metrics.horizontalAdvance(label), left.y() + metrics.ascent() / 2.5), label);
    }
    // About six hand labels, never less than one hand apart. Example: lastHand 1234 gives rough
    // 205.7 and a step of 500, so the labels are 0, 500 and 1000.
    const double handStep = std::max(1.0, niceStep(scale.lastHand - scale.firstHand, 6));
    // Labels up to the last hand only: one past it would stand beyond the plot.
    for (double hand = scale.firstHand; hand <= scale.lastHand + 1e-9; hand += handStep) {
        const QPointF bottom = scale.at(hand, scale.low);
        const QString label = countText(std::llround(hand));
        painter.drawText(QPointF(bottom.x() - metrics.horizontalAdvance(label) / 2, bottom.y() + metrics.height()), label);
    }
    const QString axisTitle = BalanceChart::tr("Hands");
    painter.drawText(QPointF(scale.plot.center().x() - metrics.horizontalAdvance(axisTitle) / 2,
                             scale.plot.bottom() + metrics.height() * 2.0),
                     axisTitle);
    // The frame is drawn after the grid, so it lies over the grid lines' ends.
    painter.setPen(QPen(palette.color(QPalette::Mid), 1.0));
    painter.drawRect(scale.plot);
}

void drawMarks(QPainter& painter, const Scale& scale, const std::vector<BalancePoint>& points)
{
    for (const BalancePoint& point : points) {
        if (point.mark == BalanceMark::None)
            continue;
        const bool isReset = point.mark == BalanceMark::Reset;
        QPen pen(isReset ? resetColour : runStartColour, 1.2, isReset ? Qt::DashLine : Qt::DotLine);
        painter.setPen(pen);
        // Only x is used, so the balance passed is 0. The mark spans the plot's full height.
        const double x = scale.at(static_cast<double>(point.hands), 0).x();
        painter.drawLine(QPointF(x, scale.plot.top()), QPointF(x, scale.plot.bottom()));
    }
}

// One point per pixel column at most: a column that holds many hands is drawn as the range
// of balances in it, so a long record stays as sharp and as quick as a short one.
QPainterPath balancePath(const Scale& scale, const std::vector<BalancePoint>& points)
{
    QPainterPath path;
    path.moveTo(scale.at(static_cast<double>(points.front().hands), static_cast<double>(points.front().balance)));
    // Below half a pixel per hand, points are grouped into pixel columns. At or above it, every
    // point is joined directly.
    const double pixelsPerHand = scale.plot.width() / (scale.lastHand - scale.firstHand);
    if (pixelsPerHand >= 0.5) {
        for (const BalancePoint& point : points)
            path.lineTo(scale.at(static_cast<double>(point.hands), static_cast<double>(point.balance)));
        return path;
    }
    std::size_t i = 0;
    while (i < points.size()) {
        // Points must be in order of hands, so that each column's points are consecutive and the
        // inner loop gathers them all.
        const double column = std::floor(scale.at(static_cast<double>(points[i].hands), 0).x());
        std::int64_t low = points[i].balance, high = points[i].balance;
        std::size_t end = i;
        while (end < points.size() && std::floor(scale.at(static_cast<double>(points[end].hands), 0).x()) == column) {
            low = std::min(low, points[end].balance);
            high = std::max(high, points[end].balance);
            ++end;
        }
        // Each column becomes one vertical stroke: to its first balance, then to its lowest and
        // highest, and it ends on its last balance, where the next column's stroke starts.
        // Example: balances 5, -3, 10 and 2 give the path 5, -3, 10, 2.
        const double x = scale.at(static_cast<double>(points[i].hands), 0).x();
        path.lineTo(x, scale.at(0, static_cast<double>(points[i].balance)).y());
        path.lineTo(x, scale.at(0, static_cast<double>(low)).y());
        path.lineTo(x, scale.at(0, static_cast<double>(high)).y());
        path.lineTo(x, scale.at(0, static_cast<double>(points[end - 1].balance)).y());
        i = end;
    }
    return path;
}

void drawLegend(QPainter& painter, const QRectF& area, const QFontMetricsF& metrics, const QPalette& palette,
                const QString& lineName, bool withBand)
{
    // Entries are laid out right to left from the top-right corner, so the first one drawn, "new
    // run", ends up rightmost.
    double x = area.right() - 12;
    double y = area.top() + metrics.height();
    const auto text = [&](const QString& words) {
        x -= metrics.horizontalAdvance(words);
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QPointF(x, y), words);
        // Leaves 26 px to the left of the words: 20 px for the sample line and a gap of 6 px.
        x -= 26;
    };
    const auto entry = [&](const QString& words, const QPen& pen) {
        text(words);
        painter.setPen(pen);
        // The sample line is drawn a third of the ascent above the baseline, level with the middle
        // of the text.
        painter.drawLine(QPointF(x, y - metrics.ascent() / 3), QPointF(x + 20, y - metrics.ascent() / 3));
        x -= 16;
    };
    const auto swatch = [&](const QString& words, std::initializer_list<QColor> layers) {
        text(words);
        for (const QColor& colour : layers)
            painter.fillRect(QRectF(x, y - metrics.ascent() * 0.75, 20, metrics.ascent() * 0.8), colour);
        x -= 16;
    };
    QPen run(runStartColour, 1.2, Qt::DotLine);
    QPen reset(resetColour, 1.2, Qt::DashLine);
    QPen line(lineColour, 2.0);
    entry(BalanceChart::tr("new run"), run);
    entry(BalanceChart::tr("reset"), reset);
    entry(lineName, line);
    if (!withBand)
        return;
    // The second row starts again at the right edge, 1.1 lines lower; scaleFor's 2.9 legend rows
    // leave room for it.
    x = area.right() - 12;
    y += metrics.height() * 1.1;
    swatch(BalanceChart::tr("2 deviations"), {twoDeviationsColour});
    swatch(BalanceChart::tr("1 deviation"), {twoDeviationsColour, oneDeviationColour}); // drawn over the other
    entry(BalanceChart::tr("best play: expected"), QPen(expectationColour, 1.5, Qt::DashLine));
}
} // namespace

BalanceChart::BalanceChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("balanceChart"));
    setAccessibleName(tr("Net result chart"));
    // Strong focus lets keyboard and screen-reader users reach the chart; paintEvent draws the
    // focus frame when the chart has it.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Gives the chart its "No hands yet." description before any series is set.
    describe();
}

QSize BalanceChart::sizeHint() const
{
    return {560, 320};
}

void BalanceChart::setSeries(std::vector<BalancePoint> netSeries, std::vector<BalancePoint> balanceSeries)
{
    net = std::move(netSeries);
    balance = std::move(balanceSeries);
    describe();
    update();
}

void BalanceChart::addRow(const RecordRow& row)
{
    extendNetSeries(net, row);
    extendBalanceSeries(balance, row);
    // The threshold is checked on the balance series alone, but both series are thinned together
    // to chartColumns.
    if (balance.size() > 16 * chartColumns) {
        thinSeries(net, chartColumns);
        thinSeries(balance, chartColumns);
    }
    describe();
    update();
}

void BalanceChart::setBand(std::vector<BandPoint> points)
{
    band = std::move(points);
    describe();
    update();
}

void BalanceChart::showSeries(Shown which)
{
    shownSeries = which;
    // The accessible name follows the series shown, just as the description does through
    // describe().
    setAccessibleName(which == Shown::NetResult ? tr("Net result chart") : tr("Balance chart"));
    describe();
    update();
}

// What the chart shows, in words, for screen readers.
void BalanceChart::describe()
{
    // Describes whichever series is shown, through series().
    const std::vector<BalancePoint>& points = series();
    const std::int64_t hands = points.empty() ? 0 : points.back().hands;
    // Covers both an empty series and one whose last point is still at hand 0.
    if (hands == 0) {
        setAccessibleDescription(tr("No hands yet."));
        return;
    }
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(),
        [](const BalancePoint& a, const BalancePoint& b) { return a.balance < b.balance; });
    const auto resets = std::count_if(points.begin(), points.end(),
                                      [](const BalancePoint& p) { return p.mark == BalanceMark::Reset; });
    const bool isNet = shownSeries == Shown::NetResult;
    // Net values go through creditsText and balances through countText. The lowest and highest
    // values use countText in both cases.
    const auto value = [isNet](std::int64_t credits) { return isNet ? creditsText(credits) : countText(credits); };
    //: %3 is "1 hand" or "N hands"; the resets (%6) choose the plural form.
    const QString figures = isNet ? tr("Net result, resets left out, from %1 to %2 over %3; lowest %4, highest %5; "
                                       "%6 resets.", nullptr, pluralCount(resets))
                                  : tr("Balance from %1 to %2 over %3; lowest %4, highest %5; %6 resets.", nullptr,
                                       pluralCount(resets));
    setAccessibleDescription(figures.arg(value(points.front().balance), value(points.back().balance), handsText(hands),
                                         countText(lowest->balance), countText(highest->balance), countText(resets)));
    // The same condition as paintEvent's withBand, so the band is described only when it is drawn.
    if (shownSeries != Shown::NetResult || band.size() < 2)
        return;
    const BandPoint& end = band.back();
    // The spread is taken at the band's last point, the last hand.
    const double spread = deviation(end);
    const auto rounded = [](double credits) { return creditsText(std::llround(credits)); };
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ')
        + tr("With the best play at the same stakes the expected net result is %1; one standard deviation either "
             "side runs from %2 to %3, two from %4 to %5.")
              .arg(rounded(end.mean), rounded(end.mean - spread), rounded(end.mean + spread),
                   rounded(end.mean - 2 * spread), rounded(end.mean + 2 * spread)));
}

void BalanceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    // The 4 px inset keeps the drawing clear of the focus frame, which is drawn 1 px in from the
    // edge.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    const std::vector<BalancePoint>& points = series();
    if (points.empty() || points.back().hands == 0) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(area, Qt::AlignCenter, tr("No hands yet"));
    } else {
        const bool withBand = shownSeries == Shown::NetResult && band.size() > 1;
        const std::vector<BandPoint> noBand;
        // The band counts towards the scale only when it is drawn, so a hidden band does not
        // stretch the value axis.
        const Scale scale = scaleFor(points, withBand ? band : noBand, area, metrics);
        drawGrid(painter, scale, metrics, palette());
        if (withBand) {
            // save/restore confines the band's clip to the plot and puts back the pen and brush it
            // changes.
            painter.save();
            painter.setClipRect(scale.plot);
            drawBand(painter, scale, band);
            painter.restore();
        }
        drawMarks(painter, scale, points);
        QPen pen(lineColour, 2.0);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // The clip is 2 px wider than the plot, so the 2 px line along the plot's edge, at the
        // high or low value, is not cut in half.
        painter.setClipRect(scale.plot.adjusted(-2, -2, 2, 2));
        painter.drawPath(balancePath(scale, points));
        // Clipping is turned off so the legend, which sits above the plot, can be drawn.
        painter.setClipping(false);
        drawLegend(painter, area, metrics, palette(),
                   shownSeries == Shown::NetResult ? tr("net result") : tr("balance"), withBand);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
