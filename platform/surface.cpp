/*
 * Drawing reaches one target image by two routes. Copies, fills, text and scaled pictures each
 * open a short-lived QPainter through Begin, which sets the clip; lines set single pixels through
 * PutPixel, which checks bounds and clip itself. Pen, position, text colours and alignment stay in
 * the Surface between calls, while painter settings end with the call that made them.
 */
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

namespace platform {

namespace {

constexpr int DEFAULT_FONT_PIXELS = 12;

} // namespace

QFont DefaultFont() {
    // Hinted, unsmoothed glyphs in whole-pixel advances, like the small
    // bitmap font of an old desktop; at 12 pixels a digit and three spaces
    // take exactly one 20-pixel board cell.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(DEFAULT_FONT_PIXELS);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

Surface::Surface(int width, int height)
    : m_owned(width, height, QImage::Format_RGB32), m_target(&m_owned) {
    m_owned.fill(Qt::black);
}

// Here m_owned stays a null image; target must outlive this Surface, since only its address is
// kept.
Surface::Surface(QImage* target, const QRegion& clip) : m_target(target), m_clip(clip) {}

bool Surface::Begin(QPainter& painter) {
    if (m_target->isNull() || !painter.begin(m_target)) {
        return false;
    }
    if (!m_clip.isEmpty()) {
        painter.setClipRegion(m_clip);
    }
    // Source mode makes drawn pixels replace those below instead of blending with them, so a copy
    // stays a plain copy.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    return true;
}

void Surface::BitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    if (&src.Image() == m_target) {
        // Copying within one image may overlap: take the source out first.
        BitBlt(x, y, w, h, src.Image().copy(sx, sy, w, h), 0, 0);
        return;
    }
    BitBlt(x, y, w, h, src.Image(), sx, sy);
}

void Surface::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    QPainter painter;
    if (Begin(painter)) {
        painter.drawImage(QPoint(x, y), src, QRect(sx, sy, w, h));
    }
}

void Surface::FillSolidRect(const QRect& r, const QColor& color) {
    QPainter painter;
    if (Begin(painter)) {
        painter.fillRect(r, color);
    }
}

void Surface::SetPenColor(const QColor& color) {
    m_pen = color;
}

void Surface::MoveTo(int x, int y) {
    m_position = QPoint(x, y);
}

void Surface::LineTo(int x, int y) {
    // Bresenham from the current position; the end point is left out, so
    // lines drawn one after another never set their shared corner twice.
    const QRgb pen = m_pen.rgb();
    int cx = m_position.x();
    int cy = m_position.y();
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int stepX = cx < x ? 1 : -1;
    const int stepY = cy < y ? 1 : -1;
    int error = dx + dy;
    // From (0,0) to (3,1), dx is 3, dy is -1 and error starts at 2; the loop sets (0,0), (1,0) and
    // (2,1), then stops on reaching (3,1). A line to its own start sets nothing.
    while (cx != x || cy != y) {
        PutPixel(cx, cy, pen);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += stepX;
        }
        if (twice <= dx) {
            error += dx;
            cy += stepY;
        }
    }
    m_position = QPoint(x, y);
}

void Surface::PutPixel(int x, int y, QRgb color) {
    if (!m_target->rect().contains(x, y)) {
        return;
    }
    // An empty clip means no limit, as in Begin; the two must agree or lines and fills would be
    // cut differently.
    if (!m_clip.isEmpty() && !m_clip.contains(QPoint(x, y))) {
        return;
    }
    m_target->setPixel(x, y, color);
}

void Surface::TextOut(int x, int y, const QString& text) {
    const QFont font = DefaultFont();
    const QFontMetrics metrics(font, m_target);
    const int width = metrics.horizontalAdvance(text);
    // With x 50 and a width of 21, centred text starts at 40, because the half is rounded down.
    const int left = m_textAlign == TextAlign::Center ? x - width / 2 : x;
    QPainter painter;
    if (!Begin(painter)) {
        return;
    }
    if (m_bkMode == BkMode::Opaque) {
        painter.fillRect(QRect(left, y, width, metrics.height()), m_bkColor);
    }
    // Text goes back to blending, so that only the glyphs change what Begin's Source mode would
    // overwrite.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    painter.setPen(m_textColor);
    // drawText places the baseline, so the ascent is added to make y the top of the text.
    painter.drawText(QPoint(left, y + metrics.ascent()), text);
}

void Surface::DrawScaled(const QImage& picture, const QRect& dest) {
    QPainter painter;
    if (Begin(painter)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(dest, picture);
    }
}

} // namespace platform
