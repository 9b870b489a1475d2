#include "surface.h"

#include "resources.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

constexpr int DEFAULT_FONT_PIXELS = 12;

int Scaled(int v, qreal ratio) {
    return qRound(v * ratio);
}

// The pixels of a picture taken as a picture of ratio 1, without a copy, so
// that a plain copy of them is a plain blit.
QImage PixelView(const QImage& picture) {
    if (picture.devicePixelRatio() == 1) {
        return picture;
    }
    QImage view(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                picture.format());
    view.setColorTable(picture.colorTable());
    return view;
}

} // namespace

QFont DefaultFont() {
    // Hinted glyphs in whole-pixel advances, like the small font of an old
    // desktop, smoothed at every scale; at 12 pixels a digit and three spaces
    // take exactly one 20-pixel board cell.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(DEFAULT_FONT_PIXELS);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage NewDeviceImage(QSize size, qreal devicePixelRatio, QImage::Format format) {
    QImage image(Scaled(size.width(), devicePixelRatio), Scaled(size.height(), devicePixelRatio),
                 format);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

Surface::Surface(int width, int height, qreal devicePixelRatio)
    : m_owned(NewDeviceImage(QSize(width, height), devicePixelRatio, QImage::Format_RGB32)),
      m_target(&m_owned), m_ratio(devicePixelRatio) {
    m_owned.fill(Qt::black);
}

Surface::Surface(QImage* target, const QRegion& clip)
    : m_target(target), m_ratio(target->devicePixelRatio()) {
    for (const QRect& r : clip) {
        m_clip += DeviceRect(r);
    }
}

int Surface::ToDevice(int v) const {
    return Scaled(v, m_ratio);
}

QRect Surface::DeviceRect(const QRect& r) const {
    const int left = ToDevice(r.x());
    const int top = ToDevice(r.y());
    return QRect(left, top, ToDevice(r.x() + r.width()) - left, ToDevice(r.y() + r.height()) - top);
}

int Surface::ArtScale() const {
    return ArtScaleFor(m_ratio);
}

int Surface::Width() const {
    return qRound(m_target->width() / m_ratio);
}

int Surface::Height() const {
    return qRound(m_target->height() / m_ratio);
}

QRgb Surface::Pixel(int x, int y) const {
    return m_target->pixel(ToDevice(x), ToDevice(y));
}

bool Surface::Begin(QPainter& painter) {
    if (m_target->isNull()) {
        return false;
    }
    m_device = QImage(m_target->bits(), m_target->width(), m_target->height(),
                      m_target->bytesPerLine(), m_target->format());
    if (!painter.begin(&m_device)) {
        return false;
    }
    if (!m_clip.isEmpty()) {
        painter.setClipRegion(m_clip);
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    return true;
}

void Surface::BitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    if (&src.Image() == m_target) {
        // Copying within one image may overlap: take the source out first.
        QImage part = src.Image().copy(src.DeviceRect(QRect(sx, sy, w, h)));
        part.setDevicePixelRatio(src.DevicePixelRatio());
        BitBlt(x, y, w, h, part, 0, 0);
        return;
    }
    BitBlt(x, y, w, h, src.Image(), sx, sy);
}

// The source rectangle is in the picture's own pixels; when it has another
// ratio than the surface, it is scaled onto the device pixels it covers.
void Surface::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    const qreal ratio = src.devicePixelRatio();
    const int left = Scaled(sx, ratio);
    const int top = Scaled(sy, ratio);
    const QRect source(left, top, Scaled(sx + w, ratio) - left, Scaled(sy + h, ratio) - top);
    const QRect target = DeviceRect(QRect(x, y, w, h));
    QPainter painter;
    if (!Begin(painter)) {
        return;
    }
    if (source.size() == target.size()) {
        painter.drawImage(target.topLeft(), PixelView(src), source);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target), src, QRectF(source));
}

void Surface::FillDevice(const QRect& device, QRgb color) {
    QPainter painter;
    if (Begin(painter)) {
        painter.fillRect(device, QColor::fromRgba(color));
    }
}

void Surface::FillSolidRect(const QRect& r, const QColor& color) {
    FillDevice(DeviceRect(r), color.rgba());
}

void Surface::SetPenColor(const QColor& color) {
    m_pen = color;
}

void Surface::MoveTo(int x, int y) {
    m_position = QPoint(x, y);
}

namespace {

// Bresenham's walk from one point towards another: plot is called at every
// point on the way, the end point left out.
template <typename Plot> void Walk(QPoint from, QPoint to, Plot plot) {
    int cx = from.x();
    int cy = from.y();
    const int dx = std::abs(to.x() - cx);
    const int dy = -std::abs(to.y() - cy);
    const int stepX = cx < to.x() ? 1 : -1;
    const int stepY = cy < to.y() ? 1 : -1;
    int error = dx + dy;
    while (cx != to.x() || cy != to.y()) {
        plot(QPoint(cx, cy));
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
}

} // namespace

// The end point is left out, so lines drawn one after another never set
// their shared corner twice. On a dense surface a straight line fills the
// device pixels of its pixels, and a slanting one is walked again over the
// device pixels from its first to its last pixel with a pen one pixel
// across, so that it is as fine as the surface allows.
void Surface::LineTo(int x, int y) {
    const QRgb pen = m_pen.rgb();
    const QPoint first = m_position;
    std::optional<QPoint> last;
    Walk(first, QPoint(x, y), [&](QPoint p) {
        if (m_ratio == 1) {
            PutPixel(p.x(), p.y(), pen);
        }
        last = p;
    });
    m_position = QPoint(x, y);
    if (m_ratio == 1 || !last) {
        return;
    }
    if (first.x() == last->x() || first.y() == last->y()) {
        // From corner to corner whichever way the line runs (QRect's
        // normalized() takes a reversed rectangle's edges one pixel in).
        const QPoint topLeft(std::min(first.x(), last->x()), std::min(first.y(), last->y()));
        const QPoint bottomRight(std::max(first.x(), last->x()), std::max(first.y(), last->y()));
        FillDevice(DeviceRect(QRect(topLeft, bottomRight)), pen);
        return;
    }
    QPainter painter;
    if (!Begin(painter)) {
        return;
    }
    const int brush = std::max(1, qRound(m_ratio));
    const QPoint end(ToDevice(last->x()), ToDevice(last->y()));
    const auto plot = [&](QPoint p) {
        painter.fillRect(QRect(p, QSize(brush, brush)), QColor::fromRgb(pen));
    };
    Walk(QPoint(ToDevice(first.x()), ToDevice(first.y())), end, plot);
    plot(end);
}

void Surface::PutPixel(int x, int y, QRgb color) {
    if (!m_target->rect().contains(x, y)) {
        return;
    }
    if (!m_clip.isEmpty() && !m_clip.contains(QPoint(x, y))) {
        return;
    }
    m_target->setPixel(x, y, color);
}

void Surface::TextOut(int x, int y, const QString& text) {
    const QFont font = DefaultFont();
    const QFontMetrics metrics(font, m_target);
    const int width = metrics.horizontalAdvance(text);
    const int left = m_textAlign == TextAlign::Center ? x - width / 2 : x;
    if (m_bkMode == BkMode::Opaque) {
        FillSolidRect(QRect(left, y, width, metrics.height()), m_bkColor);
    }
    QPainter painter;
    if (!Begin(painter)) {
        return;
    }
    // Laid out in the pixels of the layout, rendered at the device's.
    painter.scale(m_ratio, m_ratio);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    painter.setPen(m_textColor);
    painter.drawText(QPoint(left, y + metrics.ascent()), text);
}

void Surface::DrawScaled(const QImage& picture, const QRect& dest) {
    QPainter painter;
    if (Begin(painter)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(DeviceRect(dest)), picture, QRectF(picture.rect()));
    }
}

void Surface::DrawOver(const QImage& picture, const QRect& dest) {
    QPainter painter;
    if (Begin(painter)) {
        const QRect target = DeviceRect(dest);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.size() != target.size());
        painter.drawImage(QRectF(target), picture, QRectF(picture.rect()));
    }
}

} // namespace platform
