#include "art.h"
#include "effects.h"
#include "lettering.h"
#include "motifs.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace artgen {

namespace {

const InkStyle GOLD_INK{QColor(ART_GOLD_LIGHT), QColor(ART_GOLD).darker(115),
                        QColor(ART_NAVY_DEEP),  1.0,
                        Qt::transparent,        {}};

// A gold ribbon with notched tails across the logo, carrying the name.
QPainterPath RibbonShape(const QRectF& band) {
    // For the logo's band, 15 high, the notch is 6 deep: the tails are cut in to x = 10 on the
    // left and x = 65 on the right.
    const qreal notch = band.height() * 0.4;
    QPainterPath ribbon;
    ribbon.addPolygon(QPolygonF(
        {band.topLeft(), band.topRight(), QPointF(band.right() - notch, band.center().y()),
         band.bottomRight(), band.bottomLeft(), QPointF(band.left() + notch, band.center().y())}));
    // addPolygon leaves the path open at the left notch. Without closing it, the outline would
    // lack the edge from there back to the top-left corner.
    ribbon.closeSubpath();
    return ribbon;
}

// The About box's naval badge: an anchor in a gold-ringed roundel over the sea, the name on a
// ribbon, a warship beneath.
QImage LogoImage(int scale) {
    const QSize size(75, 94);
    QImage logo = NewCanvas(size, QColor(ART_NAVY_DEEP), scale);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient depth(0, 0, 0, size.height());
    depth.setColorAt(0, QColor(36, 88, 156));
    depth.setColorAt(1, QColor(ART_NAVY_DEEP));
    painter.fillRect(QRect(QPoint(0, 0), size), depth);
    painter.setPen(QPen(QColor(ART_GOLD), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 4, 4);

    const QPointF centre(37.5, 32);
    const qreal radius = 24;
    QRadialGradient sea(centre - QPointF(6, 8), radius * 1.3);
    sea.setColorAt(0, QColor(ART_TILE).lighter(115));
    sea.setColorAt(1, QColor(28, 104, 176));
    painter.setPen(QPen(QColor(ART_NAVY_DEEP), 1));
    painter.setBrush(sea);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    ring = ring.subtracted([&] {
        QPainterPath inner;
        inner.addEllipse(centre, radius - 3, radius - 3);
        return inner;
    }());
    PaintInked(painter, ring, GOLD_INK);
    PaintInked(painter, AnchorShape(QRectF(centre.x() - 15, centre.y() - 17, 30, 33)),
               {QColor(ART_IVORY), QColor(196, 220, 240), QColor(ART_NAVY_DEEP), 1.1,
                QColor(0, 0, 0, 70), QPointF(1, 1)});

    const QRectF band(4, 58, 67, 15);
    PaintInked(painter, RibbonShape(band), GOLD_INK);
    PaintInked(
        painter,
        TextInBox(FontFace::SerifBold, "Kelvora", band.adjusted(8, 3, -8, -3), BoxFit::KeepAspect),
        {QColor(ART_NAVY), QColor(ART_NAVY_DEEP), Qt::transparent, 0, Qt::transparent, {}});

    PaintInked(painter, WarshipShape(QRectF(12, 75, 51, 11)),
               {QColor(ART_IVORY),
                QColor(170, 200, 226),
                QColor(ART_NAVY_DEEP),
                0.8,
                Qt::transparent,
                {}});
    painter.fillPath(WavesShape(QRectF(8, 86, 59, 3), 6, 1.2), QColor(110, 200, 240));
    painter.end();
    return logo.convertToFormat(QImage::Format_RGB32);
}

// The application icon: a round badge with a warship at sea, in the colours of the window. The
// design is laid out on 64 units and drawn afresh at each size, so every size is sharp; below 32
// pixels the ship grows, the ring thickens and the lower wave goes, so the badge still reads.
QImage IconImage(int size) {
    const bool small = size < 32;
    QImage icon = NewCanvas(QSize(size, size), Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    const QPointF centre(32, 32);
    QPainterPath badge;
    badge.addEllipse(centre, 30.5, 30.5);
    PaintHalo(painter, badge, QColor(0, 0, 0, 90), std::max(1, size / 64), QPointF(0.5, 1));

    QLinearGradient sky(0, 2, 0, 62);
    sky.setColorAt(0, QColor(196, 240, 252));
    sky.setColorAt(0.56, QColor(ART_TILE));
    sky.setColorAt(0.57, QColor(30, 110, 180));
    sky.setColorAt(1, QColor(ART_NAVY_DEEP));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(badge);

    painter.save();
    painter.setClipPath(badge);
    PaintInked(
        painter, WarshipShape(small ? QRectF(5, 17, 54, 20) : QRectF(9, 20, 46, 17)),
        {QColor(96, 108, 136), QColor(ART_NAVY_DEEP), QColor(ART_IVORY), 0.9, Qt::transparent, {}});
    painter.fillPath(WavesShape(QRectF(0, 42, 64, 4), 5, small ? 3 : 1.6), QColor(150, 226, 250));
    if (!small) {
        painter.fillPath(WavesShape(QRectF(6, 50, 52, 4), 4, 1.6), QColor(110, 196, 240));
    }
    painter.restore();

    QPainterPath ring = badge.subtracted([&] {
        QPainterPath inner;
        inner.addEllipse(centre, small ? 25 : 27, small ? 25 : 27);
        return inner;
    }());
    PaintInked(painter, ring, GOLD_INK);
    painter.end();
    return Unpremultiplied(icon);
}

} // namespace

ArtPieces PaintEmblems(int scale) {
    ArtPieces pieces{{ArtPath("bitmap", 149, "bmp", scale), LogoImage(scale)}};
    // The icons have fixed pixel sizes and paths without a scale, so larger scales would repeat
    // the same files.
    if (scale > 1) {
        return pieces;
    }
    pieces.push_back({"icon/128.png", IconImage(64)});
    // The icon theme's sizes, installed with the game.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        pieces.push_back(
            {QString("hicolor/%1x%1/apps/org.kelvora.Kelvora.png").arg(size), IconImage(size)});
    }
    return pieces;
}

} // namespace artgen
