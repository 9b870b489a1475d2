#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

class QPainter;

namespace artgen {

// A canvas in the premultiplied format that all painting here uses, filled with one colour. Its
// size is given in the pixels of the picture at its natural size; the canvas has scale times as
// many pixels each way, and painting on it is in natural pixels all the same, so that a picture
// painted at 2x or 3x is the same drawing rendered at that resolution.
QImage NewCanvas(QSize size, const QColor& fill, int scale = 1);

// The canvas with its colours taken back out of their alpha (straight ARGB32). Qt's own
// conversion rounds a colour that falls halfway between two values up or down by the code path
// it picks for the processor, so the same drawing came out a step apart on another machine;
// here each channel is rounded to the nearest value, halves up, wherever it runs.
QImage Unpremultiplied(const QImage& canvas);

// How many canvas pixels make one natural pixel of what the painter paints on.
int CanvasScale(const QPainter& painter);

// The image blurred by three passes of a box filter of the given radius, alpha included; pixels
// beyond the border count as copies of the nearest border pixel.
QImage Blurred(const QImage& image, int radius);

// A soft halo under what is painted next: the shape, shifted by the offset, filled with the
// colour and blurred by radius natural pixels. The shape is in the painter's current coordinates.
void PaintHalo(QPainter& painter, const QPainterPath& shape, const QColor& colour, int radius,
               QPointF offset = {});

// How a shape (lettering or a motif) is inked: an optional hard shadow, an outline around it and
// a fill graded from its top to its bottom.
struct InkStyle {
    QColor fillTop;
    QColor fillBottom;
    QColor outline;
    qreal outlineWidth;
    QColor shadow;
    QPointF shadowOffset;
};

void PaintInked(QPainter& painter, const QPainterPath& shape, const InkStyle& style);

} // namespace artgen
