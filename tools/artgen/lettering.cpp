/*
 * Turns words into outlines, so that painters can fill and stroke letters like any other shape.
 * LoadDejaVuFonts has to succeed before the rest is used, since ArtFont looks the faces up by the
 * names those files register. Text is laid out once at a large size, measured by its visible
 * extent, and then mapped into place by a transform. The text must therefore have some visible
 * ink, as its extent is a divisor.
 */
#include "lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <array>

namespace artgen {

namespace {

struct FaceFile {
    FontFace face;
    const char* file;
    const char* family;
    const char* style;
};

// Every FontFace needs a row: ArtFont uses the one it finds without checking for a miss.
constexpr std::array<FaceFile, 3> FACE_FILES{{
    {FontFace::Sans, "DejaVuSans.ttf", "DejaVu Sans", "Book"},
    {FontFace::SansBold, "DejaVuSans-Bold.ttf", "DejaVu Sans", "Bold"},
    {FontFace::SerifBold, "DejaVuSerif-Bold.ttf", "DejaVu Serif", "Bold"},
}};

constexpr const char* DEJAVU_FOLDER = "/usr/share/fonts/truetype/dejavu/";

// Large enough that the outlines are not distorted by rounding; paths are scaled afterwards.
constexpr int OUTLINE_PIXEL_SIZE = 200;

} // namespace

bool LoadDejaVuFonts() {
    bool allLoaded = true;
    for (const FaceFile& entry : FACE_FILES) {
        const QString path = QString(DEJAVU_FOLDER) + entry.file;
        // The call stands before && so that the remaining fonts are still registered after one has
        // failed.
        allLoaded = QFontDatabase::addApplicationFont(path) >= 0 && allLoaded;
    }
    return allLoaded;
}

QFont ArtFont(FontFace face, int pixelSize) {
    const auto entry = std::find_if(FACE_FILES.begin(), FACE_FILES.end(),
                                    [face](const FaceFile& f) { return f.face == face; });
    // The 12 is only a placeholder; setPixelSize replaces it.
    QFont font = QFontDatabase::font(entry->family, entry->style, 12);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QPainterPath TextInBox(FontFace face, const QString& text, const QRectF& box, BoxFit fit) {
    QPainterPath path;
    path.addText(0, 0, ArtFont(face, OUTLINE_PIXEL_SIZE), text);
    const QRectF extent = path.boundingRect();
    qreal sx = box.width() / extent.width();
    qreal sy = box.height() / extent.height();
    if (fit == BoxFit::KeepAspect) {
        // An extent of 400 x 100 in a box of 100 x 50 gives factors 0.25 and 0.5; taking 0.25 for
        // both fits the width and leaves space above and below.
        sx = sy = std::min(sx, sy);
    }
    // The steps act on the text in reverse order: its centre goes to the origin, it is scaled
    // there, then moved to the box's centre.
    QTransform placement;
    placement.translate(box.center().x(), box.center().y());
    placement.scale(sx, sy);
    placement.translate(-extent.center().x(), -extent.center().y());
    return placement.map(path);
}

QPainterPath TextCentred(FontFace face, const QString& text, qreal pixelSize, QPointF centre,
                         qreal maxWidth) {
    const QFont font = ArtFont(face, OUTLINE_PIXEL_SIZE);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal xHeight = QFontMetricsF(font).xHeight();
    const QRectF extent = path.boundingRect();
    const qreal scale = CentredPixelSize(face, text, pixelSize, maxWidth) / OUTLINE_PIXEL_SIZE;
    QTransform placement;
    placement.translate(centre.x(), centre.y());
    placement.scale(scale, scale);
    // The baseline is at 0 and letters rise into negative y, so moving down by half the x-height
    // puts the middle of the lower-case letters on the centre.
    placement.translate(-extent.center().x(), xHeight / 2);
    return placement.map(path);
}

qreal CentredPixelSize(FontFace face, const QString& text, qreal pixelSize, qreal maxWidth) {
    QPainterPath path;
    path.addText(0, 0, ArtFont(face, OUTLINE_PIXEL_SIZE), text);
    // Width grows in step with size: a text 1000 wide at 200 pixels fits a maxWidth of 60 at 200 *
    // 60 / 1000 = 12, so a request for 14 yields 12.
    return std::min(pixelSize, OUTLINE_PIXEL_SIZE * maxWidth / path.boundingRect().width());
}

} // namespace artgen
