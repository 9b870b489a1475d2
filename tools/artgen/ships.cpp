#include "art.h"
#include "effects.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {

namespace {

constexpr int CELL = 20;

enum class ShipAxis { Lying, Upright };

struct ShipPicture {
    int id;
    int decks;
    ShipAxis axis;
};

// A one-deck ship counts as upright on the board.
constexpr std::array<ShipPicture, 7> SHIP_PICTURES{{
    {129, 1, ShipAxis::Upright},
    {135, 2, ShipAxis::Lying},
    {130, 2, ShipAxis::Upright},
    {136, 3, ShipAxis::Lying},
    {131, 3, ShipAxis::Upright},
    {184, 4, ShipAxis::Lying},
    {183, 4, ShipAxis::Upright},
}};

// A ship is drawn in its lying frame: u runs from the stern (0) to the bow, v across. The board
// shows all but the last row and column of a picture, so the visible frame is span x 19 pixels
// and the ship stays inside it, centred on v = 9.5.
constexpr qreal MIDLINE = 9.5;
constexpr qreal BEAM_TOP = 3;
constexpr qreal BEAM_BOTTOM = 16;
constexpr qreal STERN = 2;
constexpr qreal TURRET_RADIUS = 3.3;
constexpr qreal BARREL_LENGTH = 6.8;

qreal TipOf(qreal span) {
    return span - 2;
}
qreal BowLengthOf(qreal span) {
    return std::min<qreal>(11, span * 0.45);
}

QPainterPath HullOutline(qreal span) {
    const qreal tip = TipOf(span);
    const qreal bowLength = BowLengthOf(span);
    const qreal bowStart = tip - bowLength;
    const qreal corner = 3;
    QPainterPath hull;
    hull.moveTo(STERN + corner, BEAM_TOP);
    hull.lineTo(bowStart, BEAM_TOP);
    hull.cubicTo(bowStart + bowLength * 0.6, BEAM_TOP, tip - bowLength * 0.25, MIDLINE - 1, tip,
                 MIDLINE);
    hull.cubicTo(tip - bowLength * 0.25, MIDLINE + 1, bowStart + bowLength * 0.6, BEAM_BOTTOM,
                 bowStart, BEAM_BOTTOM);
    hull.lineTo(STERN + corner, BEAM_BOTTOM);
    hull.quadTo(STERN, BEAM_BOTTOM, STERN, BEAM_BOTTOM - corner);
    hull.lineTo(STERN, BEAM_TOP + corner);
    hull.quadTo(STERN, BEAM_TOP, STERN + corner, BEAM_TOP);
    hull.closeSubpath();
    return hull;
}

// A turret on the centre line; its guns point to the nearer end of the ship.
struct Turret {
    qreal u;
    qreal facing;
};

std::vector<Turret> TurretsOf(int decks, qreal span) {
    std::vector<Turret> turrets;
    for (int i = 0; i < decks; ++i) {
        const bool bowmost = i == decks - 1;
        const qreal u = bowmost ? TipOf(span) - 9.5 : CELL * i + 9.5;
        turrets.push_back({u, 2 * i + 1 < decks ? -1.0 : 1.0});
    }
    return turrets;
}

void PaintTurret(QPainter& painter, const Turret& turret, const QColor& hull) {
    const QPointF centre(turret.u, MIDLINE);
    painter.setPen(QPen(hull.darker(230), 1.7, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre, centre + QPointF(turret.facing * BARREL_LENGTH, 0));
    painter.setPen(QPen(hull.darker(210), 0.9));
    painter.setBrush(hull.darker(150));
    painter.drawEllipse(centre, TURRET_RADIUS, TURRET_RADIUS);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(centre + QPointF(-0.9, -0.9), 1.2, 1.2);
}

// The bridge with its funnel, between a turret facing aft and the next one facing the bow: a
// long light block, unlike the round turrets.
void PaintBridge(QPainter& painter, qreal u, const QColor& hull) {
    painter.setPen(QPen(hull.darker(200), 0.9));
    painter.setBrush(hull.lighter(122));
    painter.drawRoundedRect(QRectF(u - 5, MIDLINE - 3, 10, 6), 2.2, 2.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hull.darker(250));
    painter.drawEllipse(QPointF(u - 1.6, MIDLINE), 2.1, 1.5);
    painter.setBrush(hull.darker(150));
    painter.drawRect(QRectF(u + 2.2, MIDLINE - 2, 1.3, 4));
}

void PaintShip(QPainter& painter, int decks, const QColor& hull) {
    const qreal span = CELL * decks - 1;
    const QPainterPath outline = HullOutline(span);
    painter.setPen(QPen(QColor(Qt::white), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.fillPath(outline, hull);

    QPainterPath shadedSide;
    shadedSide.addRect(QRectF(0, BEAM_BOTTOM - 2.5, span, 3));
    painter.fillPath(outline.intersected(shadedSide), hull.darker(125));

    const std::vector<Turret> turrets = TurretsOf(decks, span);
    for (size_t i = 0; i + 1 < turrets.size(); ++i) {
        if (turrets[i].facing < 0 && turrets[i + 1].facing > 0) {
            PaintBridge(painter, (turrets[i].u + turrets[i + 1].u) / 2, hull);
        }
    }
    for (const Turret& turret : turrets) {
        PaintTurret(painter, turret, hull);
    }
}

QImage ShipImage(const ShipPicture& picture, int scale) {
    const int length = CELL * picture.decks;
    const QSize size = picture.axis == ShipAxis::Lying ? QSize(length, CELL) : QSize(CELL, length);
    QImage canvas = NewCanvas(size, QColor(ART_SHIP_BACKGROUND), scale);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture.axis == ShipAxis::Upright) {
        // Bow up: u runs up from the bottom of the visible frame, v to the right.
        painter.setTransform(QTransform(0, -1, 1, 0, 0, length - 1));
    }
    PaintShip(painter, picture.decks, QColor(ART_HULL));
    painter.end();
    return canvas.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ArtPieces PaintShips(int scale) {
    ArtPieces pieces;
    for (const ShipPicture& picture : SHIP_PICTURES) {
        pieces.push_back({ArtPath("bitmap", picture.id, "bmp", scale), ShipImage(picture, scale)});
    }
    return pieces;
}

} // namespace artgen
