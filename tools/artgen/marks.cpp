/*
 * Paints the hit burst and the aiming cursor, both of which must keep transparent surroundings.
 * The burst is painted smoothly with alpha, then reduced to a palette whose entry 0 marks the
 * transparent pixels. The cursor takes one of two routes: set pixel by pixel at natural size, or
 * drawn with an antialiasing painter at the larger ones. Either way its hot spot travels in the
 * image's HotSpot text.
 */
#include "art.h"
#include "effects.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {

namespace {

// The burst's side in natural pixels; the centre and radii in FlameImage are written for this
// value.
constexpr int CELL = 20;

// Corners alternate between a tip and the inner radius, evenly spaced around the centre. Ten tips
// make 20 corners, 18 degrees apart; corner 6 uses tips[3] and corner 7 the inner radius. turn
// rotates the whole star, in radians.
QPainterPath StarPath(QPointF centre, const std::vector<qreal>& tips, qreal inner, qreal turn) {
    QPainterPath star;
    const auto points = static_cast<int>(tips.size());
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = turn + std::numbers::pi * i / points;
        const qreal radius = i % 2 == 0 ? tips[static_cast<size_t>(i / 2)] : inner;
        const QPointF point = centre + radius * QPointF(std::cos(angle), std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    return star;
}

QImage FlameImage(int scale) {
    QImage flame = NewCanvas(QSize(CELL, CELL), Qt::transparent, scale);
    QPainter painter(&flame);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(10, 10);

    QRadialGradient heat(centre, 9.5);
    heat.setColorAt(0.0, QColor(255, 250, 205));
    heat.setColorAt(0.3, QColor(255, 216, 70));
    heat.setColorAt(0.62, QColor(255, 128, 26));
    heat.setColorAt(1.0, QColor(206, 34, 14));
    painter.fillPath(
        StarPath(centre, {9.6, 7.4, 9.2, 7.9, 9.7, 7.2, 9.0, 8.1, 9.5, 7.6}, 4.4, -0.2), heat);

    // A smaller star over the first, turned differently so that its points do not line up with the
    // outer ones.
    QRadialGradient core(centre, 5.5);
    core.setColorAt(0.0, QColor(255, 253, 232));
    core.setColorAt(0.5, QColor(255, 238, 130));
    core.setColorAt(1.0, QColor(255, 186, 48));
    painter.fillPath(StarPath(centre, {5.6, 4.8, 5.4, 5.0, 5.7, 4.9, 5.3, 5.1}, 2.8, 0.25), core);
    painter.end();
    return flame;
}

// The board treats the top-left pixel's colour, pure black, as transparent; the burst itself uses
// neither pure black nor pure white and has hard edges, so it looks the same over any cell.
QImage IndexedBurst(const QImage& flame) {
    // Premultiplied colours are darkened at half-covered edges; the palette needs the colours as
    // they were painted.
    const QImage straight = Unpremultiplied(flame);
    // An indexed image holds at most 256 colours, so the colours are rounded ever more coarsely
    // until they fit. This ends by step 64 at the latest, where a channel has only five levels and
    // so at most 125 combinations exist.
    for (int step = 4;; step += 2) {
        auto level = [step](int value) {
            // Rounds to the nearest multiple of step: with 4, 130 becomes 132, and 254 would
            // become 256 but is held at 255.
            return std::min(255, (value + step / 2) / step * step);
        };
        QList<QRgb> table{qRgb(0, 0, 0)};
        std::vector<uchar> indices;
        for (int y = 0; y < flame.height(); ++y) {
            for (int x = 0; x < flame.width(); ++x) {
                const QRgb pixel = straight.pixel(x, y);
                // Pixels less than about half covered become fully transparent and the others
                // fully opaque, which gives the hard edge.
                if (qAlpha(pixel) < 128) {
                    indices.push_back(0);
                    continue;
                }
                QRgb colour = qRgb(level(qRed(pixel)), level(qGreen(pixel)), level(qBlue(pixel)));
                if (colour == qRgb(255, 255, 255)) {
                    colour = qRgb(255, 252, 232);
                } else if (colour == qRgb(0, 0, 0)) {
                    // Left black, the pixel would be found in the table at index 0 and turn into a
                    // hole in the burst.
                    colour = qRgb(8, 0, 0);
                }
                qsizetype index = table.indexOf(colour);
                if (index < 0) {
                    index = table.size();
                    table.append(colour);
                }
                // The limit only keeps the cast in range during a round whose table has outgrown
                // 256 and which is thrown away below.
                indices.push_back(static_cast<uchar>(std::min<qsizetype>(index, 255)));
            }
        }
        if (table.size() > 256) {
            continue;
        }
        QImage burst(flame.size(), QImage::Format_Indexed8);
        burst.setColorTable(table);
        for (int y = 0; y < flame.height(); ++y) {
            // Copied row by row, as the image may pad its scan lines while indices has no gaps.
            std::copy_n(indices.begin() + y * flame.width(), flame.width(), burst.scanLine(y));
        }
        return burst;
    }
}

// Pixels of a one-pixel circle by the midpoint rule.
std::vector<QPoint> RingPixels(QPoint centre, int radius) {
    std::vector<QPoint> pixels;
    int x = radius;
    int y = 0;
    // The sign of error tells whether the next step stays on the column or moves one inwards. Only
    // an eighth of the circle is walked: radius 8 visits (8,0), (8,1), (8,2), (7,3), (7,4) and
    // (6,5), and the rest is mirrored. Pixels on an axis come out twice, which does no harm to
    // callers that just set them.
    int error = 1 - radius;
    while (x >= y) {
        for (const QPoint octant : {QPoint(x, y), QPoint(y, x), QPoint(-y, x), QPoint(-x, y),
                                    QPoint(-x, -y), QPoint(-y, -x), QPoint(y, -x), QPoint(x, -y)}) {
            pixels.push_back(centre + octant);
        }
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
    return pixels;
}

// With a reach of 14 and one pixel of outline, the sight spans 0 to 30 across and 1 to 31 down, so
// it just fits in 32. A longer reach or another hot spot needs a larger image.
constexpr QPoint HOT_SPOT(15, 16);
constexpr int SIGHT_SIZE = 32;
constexpr int RING_RADIUS = 8;
constexpr int CROSS_REACH = 14;

// Black lines with a one-pixel white outline, transparent elsewhere, set pixel by pixel so that
// the natural size is crisp.
QImage SightImage() {
    std::vector<QPoint> black = RingPixels(HOT_SPOT, RING_RADIUS);
    for (int d = -CROSS_REACH; d <= CROSS_REACH; ++d) {
        black.push_back(HOT_SPOT + QPoint(d, 0));
        black.push_back(HOT_SPOT + QPoint(0, d));
    }
    QImage sight(SIGHT_SIZE, SIGHT_SIZE, QImage::Format_ARGB32);
    sight.fill(Qt::transparent);
    // All the white is set before any black; in a single pass, the outline of one pixel would wipe
    // out its black neighbours.
    for (const QPoint pixel : black) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                sight.setPixel(pixel + QPoint(dx, dy), qRgba(255, 255, 255, 255));
            }
        }
    }
    for (const QPoint pixel : black) {
        sight.setPixel(pixel, qRgba(0, 0, 0, 255));
    }
    sight.setText("HotSpot", QString("%1,%2").arg(HOT_SPOT.x()).arg(HOT_SPOT.y()));
    return sight;
}

// The same sight drawn at a larger scale: lines of one natural pixel centred where the natural
// size has its pixels, the ring antialiased. The hot spot is that of the natural size, scaled, so
// that it names the same natural pixel.
QImage SightImage(int scale) {
    // Pixel 15 spans 15 to 16, so its middle is 15.5; at scale 2 the centre is (31, 33). The image
    // keeps a ratio of 1, so every length here is multiplied by hand.
    const QPointF centre = (QPointF(HOT_SPOT) + QPointF(0.5, 0.5)) * scale;
    const qreal reach = (CROSS_REACH + 0.5) * scale;
    QImage sight(SIGHT_SIZE * scale, SIGHT_SIZE * scale, QImage::Format_ARGB32_Premultiplied);
    sight.fill(Qt::transparent);
    QPainter painter(&sight);
    painter.setRenderHint(QPainter::Antialiasing);
    // White goes first at three times the width, and black over its middle leaves one natural
    // pixel of white on either side.
    for (const auto& [colour, width] :
         {std::pair{QColor(Qt::white), 3.0 * scale}, std::pair{QColor(Qt::black), 1.0 * scale}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, RING_RADIUS * scale, RING_RADIUS * scale);
        // Square caps add half the pen's width at each end, so the line is shortened by that much:
        // at scale 2 the black arm is drawn to 28 and its cap reaches 29.
        painter.drawLine(centre - QPointF(reach - width / 2, 0),
                         centre + QPointF(reach - width / 2, 0));
        painter.drawLine(centre - QPointF(0, reach - width / 2),
                         centre + QPointF(0, reach - width / 2));
    }
    painter.end();
    const QPoint hotSpot = HOT_SPOT * scale;
    QImage straight = Unpremultiplied(sight);
    // Set after the conversion, because Unpremultiplied builds a new image that does not take over
    // texts. At scale 3 it reads 45,48.
    straight.setText("HotSpot", QString("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
    return straight;
}

} // namespace

// At scale 1 the overload without a parameter is chosen, which sets exact pixels instead of
// antialiasing.
ArtPieces PaintMarks(int scale) {
    return {
        {ArtPath("bitmap", 191, "bmp", scale), IndexedBurst(FlameImage(scale))},
        {ArtPath("cursor", 140, "png", scale), scale == 1 ? SightImage() : SightImage(scale)},
    };
}

} // namespace artgen
