#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace artgen {

// Small pictures shared by the menu buttons and the emblems. Each shape is a filled outline
// scaled evenly into the box and centred in it.
QPainterPath AnchorShape(const QRectF& box);
// A warship from the side, bow to the right, waterline at the bottom of the box.
QPainterPath WarshipShape(const QRectF& box);
// A wavy line of the given number of crests across the box, as an outline of the given weight.
QPainterPath WavesShape(const QRectF& box, int crests, qreal weight);
// A ship's wheel.
QPainterPath HelmShape(const QRectF& box);
// A lifebuoy ring, and the four coloured bands on it.
QPainterPath LifebuoyShape(const QRectF& box);
QPainterPath LifebuoyBands(const QRectF& box);
// A round radar screen: its bezel is inked by the caller, the screen with its sweep and echoes
// is painted here in the screen colour.
void PaintRadarScreen(QPainter& painter, const QRectF& box, const QColor& screen);

} // namespace artgen
