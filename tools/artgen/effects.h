#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

class QPainter;

namespace artgen {

// A canvas in the premultiplied format that all painting here uses, filled with one colour.
QImage NewCanvas(QSize size, const QColor& fill);

// The image blurred by three passes of a box filter of the given radius, alpha included; pixels
// beyond the border count as copies of the nearest border pixel.
QImage Blurred(const QImage& image, int radius);

// A soft halo under what is painted next: the shape, shifted by the offset, filled with the
// colour and blurred. The shape is in the painter's current coordinates.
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
