// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "palette.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int maxColours = 256;

struct Swatch
{
    QRgb colour;
    int count;
};

using Box = std::vector<Swatch>;

int channel(QRgb colour, int which)
{
    // 0 picks red, 1 picks green and any other value picks blue.
    return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

int widestChannel(const Box& box)
{
    int best = 0;
    int bestRange = -1;
    for (int which = 0; which < 3; ++which) {
        int low = 255;
        int high = 0;
        for (const Swatch& s : box) {
            low = std::min(low, channel(s.colour, which));
            high = std::max(high, channel(s.colour, which));
        }
        // The comparison is strict, so on a tie the earlier channel wins: red before green before
        // blue.
        if (high - low > bestRange) {
            bestRange = high - low;
            best = which;
        }
    }
    return best;
}

// Split the box holding the most colours along its widest channel, until there are enough boxes.
std::vector<Box> medianCut(Box all)
{
    std::vector<Box> boxes{std::move(all)};
    // Each pass adds one box. The loop stops at 256 boxes, or when even the fullest box holds a
    // single colour and cannot be split. "Fullest" counts distinct colours, not pixels.
    while (static_cast<int>(boxes.size()) < maxColours) {
        auto fullest = std::max_element(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.size() < b.size(); });
        if (fullest->size() < 2)
            break;
        Box box = std::move(*fullest);
        boxes.erase(fullest);
        const int which = widestChannel(box);
        // The stable sort keeps colours with equal channel values in the histogram's ascending
        // order, so the same picture always splits the same way.
        std::stable_sort(box.begin(), box.end(), [which](const Swatch& a, const Swatch& b) {
            return channel(a.colour, which) < channel(b.colour, which);
        });
        // The lower half gets the smaller share: a box of 5 colours splits into 2 and 3. Both
        // halves are non-empty because the box holds at least 2 colours.
        const auto half = box.begin() + static_cast<std::ptrdiff_t>(box.size() / 2);
        boxes.emplace_back(box.begin(), half);
        boxes.emplace_back(half, box.end());
    }
    return boxes;
}

// The box's most used colour stands for it, so colours drawn on purpose survive exactly.
QRgb representative(const Box& box)
{
    // On equal counts max_element keeps the first, which is the lowest colour on the split
    // channel.
    return std::max_element(box.begin(), box.end(), [](const Swatch& a, const Swatch& b) {
        return a.count < b.count;
    })->colour;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // The squared distance is enough for comparing, so no square root is taken.
    return dr * dr + dg * dg + db * db;
}

int nearest(const QList<QRgb>& palette, QRgb colour)
{
    int best = 0;
    for (int i = 1; i < palette.size(); ++i) {
        // The comparison is strict, so on a tie the lower palette index wins.
        if (distance(palette[i], colour) < distance(palette[best], colour))
            best = i;
    }
    return best;
}

std::map<QRgb, int> histogram(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    return counts;
}

QList<QRgb> choosePalette(const std::map<QRgb, int>& counts)
{
    QList<QRgb> palette;
    // With 256 colours or fewer, each colour gets its own entry, so nearest finds an exact match
    // for every pixel and nothing is lost.
    if (static_cast<int>(counts.size()) <= maxColours) {
        for (const auto& [colour, count] : counts)
            palette.append(colour);
        return palette;
    }
    Box all;
    for (const auto& [colour, count] : counts)
        all.push_back({colour, count});
    for (const Box& box : medianCut(std::move(all)))
        palette.append(representative(box));
    // The palette is put in ascending order with repeats removed.
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

} // namespace

IndexedPicture indexPicture(const QImage& picture)
{
    // Converting gives 32 bits per pixel, which the scan-line reads below rely on.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const std::map<QRgb, int> counts = histogram(image);
    IndexedPicture indexed;
    indexed.palette = choosePalette(counts);
    indexed.width = image.width();
    indexed.height = image.height();
    QHash<QRgb, uchar> indexOf;
    // nearest runs once per distinct colour, not once per pixel. Each index fits a uchar because
    // the palette holds at most 256 entries.
    for (const auto& [colour, count] : counts)
        indexOf.insert(colour, static_cast<uchar>(nearest(indexed.palette, colour)));
    indexed.pixels.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            indexed.pixels.append(indexOf.value(line[x] | 0xff000000u));
    }
    return indexed;
}

int colourCount(const QImage& picture)
{
    // This counts distinct opaque colours the same way the palette does.
    return static_cast<int>(histogram(picture.convertToFormat(QImage::Format_RGB32)).size());
}
