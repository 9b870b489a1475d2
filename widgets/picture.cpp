#include "widgets/picture.h"

#include "platform/resources.h"

#include <QtGlobal>

namespace {

constexpr int HIMETRIC_PER_INCH = 2540;
// The resolution at which a picture's pixels are its natural size: the screen
// the game's layout is made for.
constexpr int NATURAL_DPI = 96;

// a * b / c rounded to the nearest whole number, for non-negative a and b.
int MulDivRounded(int a, int b, int c) {
    // The product is formed in 64 bits so that it cannot overflow; adding half of c rounds.
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

} // namespace

bool CPicture::LoadFromResource(int id) {
    const std::optional<QByteArray> data = platform::LoadImageResource(id);
    if (!data) {
        return false;
    }
    return LoadFromStream(*data);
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
    dc.DrawScaled(m_picture, rect);
    return true;
}

QSize CPicture::GetPixelSize(int dpiX, int dpiY) const {
    int width = 0;
    int height = 0;
    GetHimetricSize(width, height);
    return QSize(MulDivRounded(width, dpiX, HIMETRIC_PER_INCH),
                 MulDivRounded(height, dpiY, HIMETRIC_PER_INCH));
}

void CPicture::GetHimetricSize(int& width, int& height) const {
    // At 96 dpi, 100 pixels become 2646 units, which GetPixelSize turns back into 100.
    width = MulDivRounded(m_picture.width(), HIMETRIC_PER_INCH, NATURAL_DPI);
    height = MulDivRounded(m_picture.height(), HIMETRIC_PER_INCH, NATURAL_DPI);
}

void CPicture::Free() {
    m_picture = QImage();
}
