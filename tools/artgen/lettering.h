#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace artgen {

// The faces of fonts-dejavu-core that the art uses.
enum class FontFace { Sans, SansBold, SerifBold };

// Registers the DejaVu files by path, so the lettering never depends on the machine's font
// configuration. False when a file is missing.
bool LoadDejaVuFonts();

QFont ArtFont(FontFace face, int pixelSize);

enum class BoxFit { KeepAspect, Stretch };

// The outline of a text scaled into a box and centred in it by its visible extent.
QPainterPath TextInBox(FontFace face, const QString& text, const QRectF& box, BoxFit fit);

// The outline of a text at a pixel size, centred horizontally on the point and with the middle of
// its lower-case letters on the point's height, so that words of one size share a baseline look.
// A text wider than maxWidth is scaled down to it.
QPainterPath TextCentred(FontFace face, const QString& text, qreal pixelSize, QPointF centre,
                         qreal maxWidth);

// The pixel size TextCentred draws the text at: pixelSize, or less for a text wider than
// maxWidth.
qreal CentredPixelSize(FontFace face, const QString& text, qreal pixelSize, qreal maxWidth);

} // namespace artgen
