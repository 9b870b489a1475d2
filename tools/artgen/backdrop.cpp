/*
 * Paints the opaque pieces of the window: a flat tile, the lettered title and the glossy caption
 * keys. PaintBackdrop pairs each image with its path. The title and the keys start as a canvas
 * filled with the tile's colour, so their edges merge with the tile around them, and are drawn in
 * natural pixels whatever the scale. A key's glyph comes in two paths, an open line and a filled
 * head, which CaptionButton inks differently.
 */
#include "art.h"
#include "effects.h"
#include "lettering.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

namespace {

// Filled directly rather than through NewCanvas, so the side is multiplied here: 50 pixels become
// 100 at scale 2. It must stay one flat colour, because the program reads the saved JPEG back and
// compares every pixel with ART_TILE.
QImage TileImage(int scale) {
    QImage tile(50 * scale, 50 * scale, QImage::Format_RGB32);
    tile.fill(QColor(ART_TILE));
    return tile;
}

// The name, drawn tall and heavy: the window squeezes this picture to 130 x 19.
QImage TitleImage(int scale) {
    QImage title = NewCanvas(QSize(155, 33), QColor(ART_TILE), scale);
    QPainter painter(&title);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath name =
        TextInBox(FontFace::SansBold, "Kelvora", QRectF(5, 3, 143, 25), BoxFit::Stretch);
    // The halo goes down first, since the inked letters have to cover its middle.
    PaintHalo(painter, name, QColor(0, 60, 100, 150), 2, QPointF(2, 2.5));
    PaintInked(
        painter, name,
        {QColor(48, 104, 178), QColor(ART_NAVY_DEEP), QColor(ART_IVORY), 2.2, Qt::transparent, {}});
    painter.end();
    return title.convertToFormat(QImage::Format_RGB32);
}

enum class CaptionGlyph { Cross, Bar, ArrowRight, ArrowLeft, SoundOn, SoundOff };

// Coordinates are natural pixels of the 20 x 20 key. Both arrows get the same right-pointing
// curve; CaptionButton mirrors it for the left one.
QPainterPath GlyphStroke(CaptionGlyph glyph) {
    QPainterPath stroke;
    switch (glyph) {
    case CaptionGlyph::Cross:
        stroke.moveTo(6.5, 6.5);
        stroke.lineTo(13.5, 13.5);
        stroke.moveTo(13.5, 6.5);
        stroke.lineTo(6.5, 13.5);
        break;
    case CaptionGlyph::Bar:
        stroke.moveTo(6, 13);
        stroke.lineTo(14, 13);
        break;
    case CaptionGlyph::ArrowRight:
    case CaptionGlyph::ArrowLeft:
        stroke.moveTo(5.5, 14.5);
        stroke.cubicTo(5.5, 10, 8, 8, 11.5, 8);
        break;
    case CaptionGlyph::SoundOn: // a wave from the speaker
        // arcMoveTo starts the path on the arc itself; without it arcTo would first draw a line
        // from the origin. Qt counts angles counter-clockwise from three o'clock, so 55 with a
        // sweep of -110 runs from 55 to -55 degrees, bulging to the right.
        stroke.arcMoveTo(QRectF(6.8, 5.8, 8.4, 8.4), 55);
        stroke.arcTo(QRectF(6.8, 5.8, 8.4, 8.4), 55, -110);
        break;
    case CaptionGlyph::SoundOff: // a small cross beside the speaker
        stroke.moveTo(13, 7.8);
        stroke.lineTo(16.4, 12.2);
        stroke.moveTo(16.4, 7.8);
        stroke.lineTo(13, 12.2);
        break;
    }
    return stroke;
}

// Closed outlines to be filled. Cross and Bar get an empty path, which paints nothing, so the
// caller can draw both parts for every glyph.
QPainterPath GlyphHead(CaptionGlyph glyph) {
    QPainterPath head;
    if (glyph == CaptionGlyph::ArrowRight || glyph == CaptionGlyph::ArrowLeft) {
        head.moveTo(10.5, 4);
        head.lineTo(15.5, 8);
        head.lineTo(10.5, 12);
        head.closeSubpath();
    }
    if (glyph == CaptionGlyph::SoundOn || glyph == CaptionGlyph::SoundOff) { // the speaker
        head.moveTo(3.8, 8.2);
        head.lineTo(6.3, 8.2);
        head.lineTo(10, 5);
        head.lineTo(10, 15);
        head.lineTo(6.3, 11.8);
        head.lineTo(3.8, 11.8);
        head.closeSubpath();
    }
    return head;
}

// A small glossy key in the caption strip. Its face leaves the last row and column to the
// background, since the menu buttons may overlap the strip's bottom row.
QImage CaptionButton(CaptionGlyph glyph, const QColor& faceTop, const QColor& faceBottom,
                     int scale) {
    QImage button = NewCanvas(QSize(20, 20), QColor(ART_TILE), scale);
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel edges keep the border crisp: a pen one pixel wide centred on 1.5 covers
    // exactly pixel 1, and on 18.5 exactly pixel 18, leaving 0 and 19 to the background.
    const QRectF face(1.5, 1.5, 17, 17);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, faceTop);
    shade.setColorAt(1, faceBottom);
    painter.setPen(QPen(faceBottom.darker(170), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, 4, 4);
    // The shine has faded out at y = 10, just above the lower edge of its rectangle at 10.5, so
    // that edge does not show.
    QLinearGradient gloss(0, 2.5, 0, 10);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 15, 8), 3, 3);

    // Maps x to 20 - x, so the arrow's tip moves from 15.5 to 4.5. It is set after the face and
    // gloss are painted and so turns only the glyph; the canvas scale is kept apart from this
    // transform and survives it.
    if (glyph == CaptionGlyph::ArrowLeft) {
        painter.setTransform(QTransform(-1, 0, 0, 1, 20, 0));
    }
    const QPainterPath stroke = GlyphStroke(glyph);
    const QPainterPath head = GlyphHead(glyph);
    const QColor shadow = faceBottom.darker(220);
    // The shadow is drawn before the ivory so that the glyph covers all but its shifted rim. The
    // thin pen on the head only rounds its corners.
    for (const auto& [colour, offset] :
         {std::pair{shadow, QPointF(0.6, 1)}, std::pair{QColor(ART_IVORY), QPointF(0, 0)}}) {
        painter.setPen(QPen(colour, 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(stroke.translated(offset));
        painter.setPen(QPen(colour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        painter.drawPath(head.translated(offset));
    }
    painter.end();
    return button.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ArtPieces PaintBackdrop(int scale) {
    const QColor navyTop(52, 112, 184);
    const QColor navyBottom(ART_NAVY);
    // The extension is bmp at every scale, as ArtPath itself changes it to png for the larger
    // ones.
    const auto caption = [scale](int id, CaptionGlyph glyph, const QColor& top,
                                 const QColor& bottom) {
        return ArtPiece{ArtPath("bitmap", id, "bmp", scale),
                        CaptionButton(glyph, top, bottom, scale)};
    };
    return {
        {ArtPath("image", 171, "jpg", scale), TileImage(scale)},
        {ArtPath("image", 178, "jpg", scale), TitleImage(scale)},
        caption(193, CaptionGlyph::Cross, QColor(236, 96, 78), QColor(168, 34, 26)),
        caption(194, CaptionGlyph::Bar, navyTop, navyBottom),
        caption(192, CaptionGlyph::ArrowRight, navyTop, navyBottom),
        caption(195, CaptionGlyph::ArrowLeft, navyTop, navyBottom),
        caption(198, CaptionGlyph::SoundOn, navyTop, navyBottom),
        caption(199, CaptionGlyph::SoundOff, navyTop, navyBottom),
    };
}

} // namespace artgen
