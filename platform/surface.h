// Surface stands in for a device context: something to draw on with the few
// operations the game uses (copy, solid fill, one-pixel lines, text in the
// default font, scaled pictures). A Surface either owns its bitmap (a memory
// context with a compatible bitmap selected) or draws on an image it borrows,
// such as what a window shows; an optional clip limits every operation.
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

class Surface {
public:
    // A memory surface of width x height pixels, black like a new bitmap.
    Surface(int width, int height);
    // Draws on target (not owned), limited to clip when it is not empty.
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

    QImage& Image() { return *m_target; }
    const QImage& Image() const { return *m_target; }
    int Width() const { return m_target->width(); }
    int Height() const { return m_target->height(); }
    QRgb Pixel(int x, int y) const { return m_target->pixel(x, y); }

private:
    bool Begin(QPainter& painter);
    void PutPixel(int x, int y, QRgb color);

    QImage m_owned;
    QImage* m_target;
    QRegion m_clip;
    QPoint m_position;
    QColor m_pen = Qt::black;
    QColor m_bkColor = Qt::white;
    QColor m_textColor = Qt::black;
    BkMode m_bkMode = BkMode::Opaque;
    TextAlign m_textAlign = TextAlign::Left;
};

} // namespace platform
