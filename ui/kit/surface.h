// Surface stands in for a device context: something to draw on with the few
// operations the game uses (copy, solid fill, one-pixel lines, text in the
// default font, scaled pictures). A Surface either owns its bitmap (a memory
// context with a compatible bitmap selected) or draws on an image it borrows,
// such as what a window shows; an optional clip limits every operation.
//
// Coordinates are pixels of the game's layout. A surface for a dense screen
// has more device pixels to each of them (its device pixel ratio, which its
// image carries): rectangles are filled and copied on whole device pixels,
// a line is one layout pixel wide, text is rendered at the device resolution,
// and a picture that carries its own ratio (a larger copy of the art) is
// copied by the layout pixels it stands for.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

class QPainter;

namespace platform {

enum class BkMode { Transparent, Opaque };
enum class TextAlign { Left, Center }; // Center: x is the middle of the text

// The font text is drawn in when nothing else is chosen.
QFont DefaultFont();

// An image of size pixels of the layout at devicePixelRatio device pixels to
// each, carrying that ratio; the sizes round as Surface::DeviceRect does.
QImage NewDeviceImage(QSize size, qreal devicePixelRatio, QImage::Format format);

class Surface {
public:
    // A memory surface of width x height pixels, black like a new bitmap,
    // with devicePixelRatio device pixels to each pixel.
    Surface(int width, int height, qreal devicePixelRatio = 1);
    // Draws on target (not owned), at its device pixel ratio, limited to
    // clip when it is not empty.
    explicit Surface(QImage* target, const QRegion& clip = QRegion());
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Copies w x h pixels from (sx, sy) of src to (x, y): a plain copy.
    void BitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy);
    void BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy);
    // Fills r (right and bottom exclusive) with a solid colour.
    void FillSolidRect(const QRect& r, const QColor& color);
    // One-pixel lines in the pen colour; LineTo leaves out its end point.
    void SetPenColor(const QColor& color);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Text with its top at y, in the default font and the text colour; an
    // opaque background fills the text's box with the background colour.
    void TextOut(int x, int y, const QString& text);
    void SetBkMode(BkMode mode) { m_bkMode = mode; }
    void SetBkColor(const QColor& color) { m_bkColor = color; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    void SetTextAlign(TextAlign align) { m_textAlign = align; }
    // The whole of picture scaled per axis into dest.
    void DrawScaled(const QImage& picture, const QRect& dest);
    // The whole of picture scaled into dest over what dest shows: where the
    // picture is transparent the surface stays as it is.
    void DrawOver(const QImage& picture, const QRect& dest);

    // The image in device pixels.
    QImage& Image() { return *m_target; }
    const QImage& Image() const { return *m_target; }
    qreal DevicePixelRatio() const { return m_ratio; }
    // The scale of the art that suits this surface (1, 2 or 3).
    int ArtScale() const;
    int Width() const;
    int Height() const;
    // The device pixels of a rectangle of the layout, edges rounded to the
    // nearest device pixel so that rectangles that meet still meet.
    QRect DeviceRect(const QRect& r) const;
    // The colour at a pixel of the layout (its top-left device pixel).
    QRgb Pixel(int x, int y) const;

private:
    bool Begin(QPainter& painter);
    int ToDevice(int v) const;
    void PutPixel(int x, int y, QRgb color);
    void FillDevice(const QRect& device, QRgb color);

    QImage m_owned;
    QImage* m_target;
    // The image's own pixels seen as a picture of ratio 1, so that painting
    // addresses device pixels.
    QImage m_device;
    qreal m_ratio;
    QRegion m_clip; // in device pixels
    QPoint m_position;
    QColor m_pen = Qt::black;
    QColor m_bkColor = Qt::white;
    QColor m_textColor = Qt::black;
    BkMode m_bkMode = BkMode::Opaque;
    TextAlign m_textAlign = TextAlign::Left;
};

} // namespace platform
