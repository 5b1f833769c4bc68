// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "picture.h"

#include <QFontMetricsF>

QImage blankPicture(int width, int height, const QColor& fill, int scale)
{
    // The image has width × scale by height × scale pixels. The device pixel ratio lets painters
    // keep using the unscaled coordinates: 93 wide at scale 2 is 186 pixels, but drawing still
    // spans 0 to 93.
    QImage picture(width * scale, height * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(fill);
    return picture;
}

void prepareArtPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    // x centres the text's advance on the box. The baseline goes half a cap height below the
    // centre, so capital letters sit vertically centred and descenders hang below.
    const double x = box.center().x() - metrics.horizontalAdvance(text) / 2.0;
    const double y = box.center().y() + metrics.capHeight() / 2.0;
    painter.drawText(QPointF(x, y), text);
}
