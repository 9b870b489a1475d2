/*
 * Builds the outlines of the nautical motifs and paints the radar screen. Most shapes take one
 * route: parts are given in a small natural frame, magnified by Built, merged or cut with path
 * operations, and set into the caller's box by Fit, which takes the magnification out again. A
 * part has to pass through Built exactly once before it meets the others, or it would be off by a
 * factor of 256. The waves and the radar screen are worked out directly in the box's own units and
 * skip that route.
 */
#include "motifs.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Shapes are designed in a small natural frame (a unit or so across) but built magnified by this
// factor, since the boolean operations on paths flatten curves at the scale they are built in.
constexpr qreal BUILD_SCALE = 256;

// Enlarges a path from natural units to build units. Fit is the counterpart that divides by the
// same factor.
QPainterPath Built(const QPainterPath& designed) {
    return QTransform::fromScale(BUILD_SCALE, BUILD_SCALE).map(designed);
}

// Maps a shape built for a natural frame of the given size evenly into the box, centred.
QPainterPath Fit(const QPainterPath& shape, QSizeF natural, const QRectF& box) {
    // The tighter side decides, so nothing is distorted. A ship of 2.4 by 1 in a box of 64 by 23
    // gets min(26.7, 23) = 23 and is 55.2 wide, with 4.4 left free on either side.
    const qreal scale = std::min(box.width() / natural.width(), box.height() / natural.height());
    QTransform placement;
    // A point is mapped by the last call first: it is scaled, then moved. Swapping the two calls
    // would scale the offset as well.
    placement.translate(box.center().x() - natural.width() * scale / 2,
                        box.center().y() - natural.height() * scale / 2);
    placement.scale(scale / BUILD_SCALE, scale / BUILD_SCALE);
    return placement.map(shape);
}

// The outline of a line drawn with a round pen of the given width.
QPainterPath PenOutline(const QPainterPath& line, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// The same for a line and width of the natural frame, built magnified.
QPainterPath Stroked(const QPainterPath& line, qreal width) {
    return PenOutline(Built(line), width * BUILD_SCALE);
}

// A bar with round ends, which reach half the width beyond both points.
QPainterPath Segment(QPointF from, QPointF to, qreal width) {
    QPainterPath line(from);
    line.lineTo(to);
    return Stroked(line, width);
}

// Left in the units it is given, so it serves both as a line for Stroked, which magnifies it, and
// as a clip in plain pixels.
QPainterPath DesignedDisc(QPointF centre, qreal radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

QPainterPath Disc(QPointF centre, qreal radius) {
    return Built(DesignedDisc(centre, radius));
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath polygon;
    polygon.addPolygon(QPolygonF(corners));
    polygon.closeSubpath();
    return Built(polygon);
}

// The angle is in radians. As y grows downwards, positive angles turn clockwise on the screen and
// negative ones point up.
QPointF Polar(QPointF centre, qreal radius, qreal angle) {
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

} // namespace

QPainterPath AnchorShape(const QRectF& box) {
    // Stroking a circle yields a ring, here the eye at the top of the shank.
    QPainterPath anchor = Stroked(DesignedDisc({0.5, 0.1}, 0.075), 0.06);
    anchor = anchor.united(Segment({0.5, 0.18}, {0.5, 0.98}, 0.09));
    anchor = anchor.united(Segment({0.27, 0.3}, {0.73, 0.3}, 0.08));
    QPainterPath arms({0.1, 0.66});
    // The two curves meet at (0.5, 1.02) with level control points on both sides, so the bottom of
    // the arms has no kink.
    arms.cubicTo(0.14, 0.92, 0.34, 1.02, 0.5, 1.02);
    arms.cubicTo(0.66, 1.02, 0.86, 0.92, 0.9, 0.66);
    anchor = anchor.united(Stroked(arms, 0.08));
    // The flukes cover the round ends of the arms; the second is the first mirrored about x = 0.5.
    anchor = anchor.united(Polygon({{0.08, 0.54}, {0.0, 0.74}, {0.2, 0.71}}));
    anchor = anchor.united(Polygon({{0.92, 0.54}, {1.0, 0.74}, {0.8, 0.71}}));
    // The frame is taller than a unit because the arms reach 1.02 plus half their width of 0.08,
    // which is 1.06.
    return Fit(anchor, {1.0, 1.08}, box);
}

// The parts overlap slightly, for instance the upper works start at 0.62 where the deck is a
// little higher. That way united() merges them into one silhouette, and inking it draws no lines
// between them.
QPainterPath WarshipShape(const QRectF& box) {
    QPainterPath ship = Polygon({{0.0, 0.62}, {2.0, 0.6}, {2.4, 0.5}, {2.2, 1.0}, {0.1, 1.0}});
    ship = ship.united(Polygon({{0.82, 0.62}, {0.86, 0.44}, {1.54, 0.44}, {1.6, 0.62}}));
    ship = ship.united(Polygon({{1.18, 0.45}, {1.2, 0.3}, {1.42, 0.3}, {1.5, 0.45}}));
    ship = ship.united(Polygon({{0.94, 0.45}, {0.9, 0.2}, {1.06, 0.2}, {1.1, 0.45}}));
    ship = ship.united(Segment({1.33, 0.32}, {1.33, 0.03}, 0.05));
    ship = ship.united(Segment({1.24, 0.11}, {1.42, 0.11}, 0.04));
    QPainterPath turrets;
    turrets.addRoundedRect(QRectF(1.66, 0.5, 0.2, 0.12), 0.04, 0.04);
    turrets.addRoundedRect(QRectF(0.42, 0.5, 0.2, 0.12), 0.04, 0.04);
    ship = ship.united(Built(turrets));
    // The gun barrels start inside the turrets for the same reason, one pointing forward and one
    // aft.
    ship = ship.united(Segment({1.8, 0.54}, {2.1, 0.52}, 0.05));
    ship = ship.united(Segment({0.48, 0.54}, {0.18, 0.52}, 0.05));
    return Fit(ship, {2.4, 1.0}, box);
}

QPainterPath WavesShape(const QRectF& box, int crests, qreal weight) {
    QPainterPath line({box.left(), box.center().y()});
    const qreal crestWidth = box.width() / crests;
    for (int i = 0; i < crests; ++i) {
        const qreal x = box.left() + i * crestWidth;
        // Starts and ends at the box's middle height with both control points at its top, so a
        // crest rises three quarters of the way there. In a box 70 wide from y 40 to 44, five
        // crests are 14 wide each and peak at 40.5.
        line.cubicTo(x + crestWidth * 0.3, box.top(), x + crestWidth * 0.7, box.top(),
                     x + crestWidth, box.center().y());
    }
    // PenOutline is used directly, not Stroked, because the line and the weight are already in the
    // caller's units.
    return PenOutline(line, weight);
}

QPainterPath HelmShape(const QRectF& box) {
    const QPointF centre(0.5, 0.5);
    QPainterPath helm = Stroked(DesignedDisc(centre, 0.32), 0.09);
    helm = helm.united(Disc(centre, 0.11));
    for (int i = 0; i < 8; ++i) {
        const qreal angle = std::numbers::pi * i / 4;
        helm = helm.united(Segment(centre, Polar(centre, 0.44, angle), 0.06));
        // A knob ends at 0.455 + 0.045 = 0.5 from the centre, just at the edge of the unit frame.
        // Larger values would stick out of the box.
        helm = helm.united(Disc(Polar(centre, 0.455, angle), 0.045));
    }
    return Fit(helm, {1.0, 1.0}, box);
}

QPainterPath LifebuoyShape(const QRectF& box) {
    QPainterPath ring = Disc({0.5, 0.5}, 0.5).subtracted(Disc({0.5, 0.5}, 0.26));
    return Fit(ring, {1.0, 1.0}, box);
}

QPainterPath LifebuoyBands(const QRectF& box) {
    QPainterPath wedges;
    // In radians, 18 degrees, so a band covers 36 degrees round each diagonal.
    const qreal halfWidth = std::numbers::pi / 10;
    for (int i = 0; i < 4; ++i) {
        const qreal angle = std::numbers::pi / 4 + i * std::numbers::pi / 2;
        // The wedge's straight far side lies 0.8 * cos(18°), about 0.76, from the centre. That is
        // beyond the ring's radius of 0.5, so the ring's own curve shapes the outer edge of the
        // band.
        wedges.addPath(Polygon({{0.5, 0.5},
                                Polar({0.5, 0.5}, 0.8, angle - halfWidth),
                                Polar({0.5, 0.5}, 0.8, angle + halfWidth)}));
    }
    // Must match the ring in LifebuoyShape, or the bands would not line up with it.
    const QPainterPath ring = Disc({0.5, 0.5}, 0.5).subtracted(Disc({0.5, 0.5}, 0.26));
    return Fit(ring.intersected(wedges), {1.0, 1.0}, box);
}

void PaintRadarScreen(QPainter& painter, const QRectF& box, const QColor& screen) {
    const QPointF centre = box.center();
    const qreal radius = std::min(box.width(), box.height()) / 2;
    // The clip, pen and brush set below are undone by restore(), so the caller can go on painting
    // outside the screen.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient depth(centre, radius);
    depth.setColorAt(0, screen.darker(260));
    depth.setColorAt(1, screen.darker(480));
    painter.setPen(Qt::NoPen);
    painter.setBrush(depth);
    painter.drawEllipse(centre, radius, radius);

    // Keeps the grid lines and the round end of the hand from spilling over the rim.
    painter.setClipPath(DesignedDisc(centre, radius));
    // Conical gradients run anticlockwise from the given angle, in degrees. The glow starts at 40
    // and fades out 0.22 * 360, about 79 degrees, further on; the jump back from clear to bright
    // at the start makes the sharp leading edge.
    QConicalGradient sweep(centre, 40);
    sweep.setColorAt(0.0, QColor(screen.red(), screen.green(), screen.blue(), 210));
    sweep.setColorAt(0.22, QColor(screen.red(), screen.green(), screen.blue(), 0));
    sweep.setColorAt(1.0, QColor(screen.red(), screen.green(), screen.blue(), 0));
    painter.setBrush(sweep);
    painter.drawEllipse(centre, radius, radius);

    QColor grid = screen;
    grid.setAlpha(150);
    // The lower limits keep lines visible on small screens: a radius of 14.5 gives about 0.81, and
    // anything below 14.4 stays at 0.8.
    painter.setPen(QPen(grid, std::max<qreal>(0.8, radius / 18)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.62, radius * 0.62);
    painter.drawEllipse(centre, radius * 0.28, radius * 0.28);
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
    painter.setPen(
        QPen(screen.lighter(130), std::max<qreal>(1.0, radius / 12), Qt::SolidLine, Qt::RoundCap));
    // Lies on the bright edge of the sweep. Polar turns the other way from the gradient, so its
    // -40 degrees is the gradient's 40; change both together.
    painter.drawLine(centre, Polar(centre, radius, -40 * std::numbers::pi / 180));

    painter.setPen(Qt::NoPen);
    painter.setBrush(screen.lighter(150));
    // This echo lies within the glowing trail, 35 degrees behind the hand; the next one is on the
    // dark left side.
    painter.drawEllipse(Polar(centre, radius * 0.5, -75 * std::numbers::pi / 180), radius / 9,
                        radius / 9);
    painter.drawEllipse(Polar(centre, radius * 0.78, 200 * std::numbers::pi / 180), radius / 11,
                        radius / 11);
    painter.restore();
}

} // namespace artgen
