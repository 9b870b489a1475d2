/*
 * Supplies the painting steps that the pictures share: canvases, soft halos, inked shapes, and the
 * way back to straight alpha. The device pixel ratio ties them together: NewCanvas sets it,
 * QPainter multiplies coordinates by it, and PaintHalo reads it to build a layer that matches the
 * canvas pixel for pixel. Blurred and Unpremultiplied work on raw pixels instead, so lengths
 * passed to Blurred must already be scaled.
 */
#include "effects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {

QImage NewCanvas(QSize size, const QColor& fill, int scale) {
    QImage canvas(size * scale, QImage::Format_ARGB32_Premultiplied);
    // With this ratio a 20 x 20 canvas at scale 3 has 60 x 60 pixels, and a point painted at (10,
    // 10) lands on (30, 30).
    canvas.setDevicePixelRatio(scale);
    canvas.fill(fill);
    return canvas;
}

int CanvasScale(const QPainter& painter) {
    return qRound(painter.device()->devicePixelRatio());
}

namespace {

// One box-filter pass along a line of count pixels, step pixels apart.
void BoxPass(QRgb* first, int count, int step, int radius) {
    // The sums are taken from a copy, because a pixel already overwritten must still leave the
    // window with its old value. count must be at least 1 for the clamp below.
    std::vector<QRgb> line(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        line[static_cast<size_t>(i)] = first[i * step];
    }
    auto at = [&](int i) {
        return line[static_cast<size_t>(std::clamp(i, 0, count - 1))];
    };
    std::array<int, 4> sum{};
    auto add = [&](QRgb pixel, int sign) {
        sum[0] += sign * qAlpha(pixel);
        sum[1] += sign * qRed(pixel);
        sum[2] += sign * qGreen(pixel);
        sum[3] += sign * qBlue(pixel);
    };
    // Fills the window around pixel 0. With radius 1 and pixels a, b, c it holds a + a + b, the
    // first a standing in for the pixel before the border.
    for (int i = -radius; i <= radius; ++i) {
        add(at(i), 1);
    }
    const int width = 2 * radius + 1;
    // Sliding the window takes one subtraction and one addition per pixel, whatever the radius.
    // All four sums are divided alike, so no premultiplied colour can come out above its alpha.
    for (int i = 0; i < count; ++i) {
        first[i * step] = qRgba(sum[1] / width, sum[2] / width, sum[3] / width, sum[0] / width);
        add(at(i - radius), -1);
        add(at(i + radius + 1), 1);
    }
}

} // namespace

QImage Unpremultiplied(const QImage& canvas) {
    const QImage premultiplied = canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            // Adding half of alpha before dividing rounds to nearest: 50 at alpha 100 is exactly
            // 127.5 and gives (12750 + 50) / 100 = 128. Alpha 0 has no colour to recover and would
            // divide by zero.
            const auto channel = [alpha](int value) {
                return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
            };
            to[x] = qRgba(channel(qRed(from[x])), channel(qGreen(from[x])), channel(qBlue(from[x])),
                          alpha);
        }
    }
    // The new image starts with a ratio of 1, so the canvas's is carried over.
    straight.setDevicePixelRatio(canvas.devicePixelRatio());
    return straight;
}

QImage Blurred(const QImage& image, int radius) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The non-const bits() detaches the pixels, so the caller's image stays as it was even when
    // the conversion had nothing to change.
    auto* pixels = reinterpret_cast<QRgb*>(result.bits());
    const int w = result.width();
    const int h = result.height();
    // Repeated box filters come close to a Gaussian blur. Together the three spread a pixel by up
    // to three times the radius, so radius 2 reaches 6 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            BoxPass(pixels + y * w, w, 1, radius);
        }
        for (int x = 0; x < w; ++x) {
            BoxPass(pixels + x, h, w, radius);
        }
    }
    return result;
}

void PaintHalo(QPainter& painter, const QPainterPath& shape, const QColor& colour, int radius,
               QPointF offset) {
    const QTransform transform = painter.worldTransform();
    const int scale = CanvasScale(painter);
    // An image's width and height are raw pixels; dividing by the scale gives the natural size,
    // which NewCanvas multiplies again.
    QImage halo = NewCanvas(QSize(painter.device()->width(), painter.device()->height()) / scale,
                            Qt::transparent, scale);
    {
        // The inner scope ends this painter before the layer is blurred.
        QPainter haloPainter(&halo);
        haloPainter.setRenderHint(QPainter::Antialiasing);
        haloPainter.setTransform(transform);
        haloPainter.fillPath(shape.translated(offset), colour);
    }
    painter.save();
    // The layer already holds the shape in its transformed place; drawing it under the same
    // transform would apply that twice.
    painter.resetTransform();
    painter.drawImage(0, 0, Blurred(halo, radius * scale));
    painter.restore();
}

void PaintInked(QPainter& painter, const QPainterPath& shape, const InkStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    auto rimPen = [&style](const QColor& colour) {
        // A stroke lies half inside the shape's edge, and the fill covers that half later, so
        // twice the width leaves outlineWidth visible.
        return QPen(colour, 2 * style.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    if (style.shadow.alpha() > 0) {
        painter.setPen(rimPen(style.shadow));
        painter.setBrush(style.shadow);
        painter.drawPath(shape.translated(style.shadowOffset));
    }
    // The check matters because Qt draws a pen of width 0 as a one-pixel line, not as nothing.
    if (style.outlineWidth > 0) {
        painter.setPen(rimPen(style.outline));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    const QRectF extent = shape.boundingRect();
    QLinearGradient fill(extent.topLeft(), extent.bottomLeft());
    fill.setColorAt(0, style.fillTop);
    fill.setColorAt(1, style.fillBottom);
    painter.fillPath(shape, fill);
    painter.restore();
}

} // namespace artgen
