/*
 * Decodes a picture, keeps it at natural size and draws it scaled into a rectangle. Drawing picks
 * a copy to match the surface's art scale, decoded on first use and cached until Free. Sizes come
 * from the natural-size pixels alone, so a larger copy does not change them.
 */
#include "picture.h"

#include "resources.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr int HIMETRIC_PER_INCH = 2540;
// The resolution at which a picture's pixels are its natural size: the screen
// the game's layout is made for.
constexpr int NATURAL_DPI = 96;

// a * b / c rounded to the nearest whole number, for non-negative a and b.
int MulDivRounded(int a, int b, int c) {
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

} // namespace

bool CPicture::LoadFromResource(int id) {
    std::optional<QImage> picture = platform::DecodeImageResource(id);
    if (!picture) {
        return false;
    }
    // Freeing waits until the lookup has succeeded, so a missing resource leaves the old picture
    // in place; data that cannot be decoded still replaces it.
    Free();
    if (picture->isNull()) {
        qWarning("picture: the data is no picture that can be decoded");
    }
    m_picture = std::move(*picture);
    m_id = id;
    return true;
}

bool CPicture::LoadFromStream(const QByteArray& data) {
    Free();
    if (!m_picture.loadFromData(data)) {
        qWarning("picture: the data is no picture that can be decoded");
    }
    return true;
}

bool CPicture::Draw(platform::Surface& dc, QRect rect) const {
    if (IsEmpty()) {
        return true;
    }
    if (rect == QRect()) {
        rect = QRect(QPoint(0, 0), GetPixelSize());
    }
    dc.DrawScaled(PictureFor(dc.ArtScale()), rect);
    return true;
}

const QImage& CPicture::PictureFor(int scale) const {
    if (scale < 2 || m_id == 0) {
        return m_picture;
    }
    // Scale 2 uses slot 0; 3 and above share slot 1.
    QImage& larger = m_larger[static_cast<std::size_t>(std::min(scale, 3) - 2)];
    if (larger.isNull()) {
        if (std::optional<QImage> decoded = platform::DecodeImageResource(m_id, scale)) {
            larger = std::move(*decoded);
        }
        if (larger.isNull()) {
            // Keeping the fallback in the slot spares later draws another decoding attempt.
            larger = m_picture;
        }
    }
    return larger;
}

QSize CPicture::GetPixelSize(int dpiX, int dpiY) const {
    int width = 0;
    int height = 0;
    GetHimetricSize(width, height);
    return QSize(MulDivRounded(width, dpiX, HIMETRIC_PER_INCH),
                 MulDivRounded(height, dpiY, HIMETRIC_PER_INCH));
}

void CPicture::GetHimetricSize(int& width, int& height) const {
    // 100 pixels give 2646 units, which GetPixelSize turns back into 100 at 96 dpi.
    width = MulDivRounded(m_picture.width(), HIMETRIC_PER_INCH, NATURAL_DPI);
    height = MulDivRounded(m_picture.height(), HIMETRIC_PER_INCH, NATURAL_DPI);
}

void CPicture::Free() {
    m_picture = QImage();
    m_id = 0;
    // PictureFor decodes only into empty slots, so copies left here would be drawn for the next
    // picture.
    m_larger = {};
}
