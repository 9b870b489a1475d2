// CPicture holds one JPEG picture from the program's "IMAGE" resources,
// decoded once and drawn on demand scaled per axis into any rectangle.
// Empty until a load succeeds; a failed lookup keeps the previous picture.
// A picture from the resources is drawn on a dense surface from its copy
// painted at that surface's scale, decoded the first time it is drawn there;
// its natural size stays that of the natural-size picture.
#pragma once

#include "surface.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

class CPicture {
public:
    CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Looks up and decodes IMAGE resource id; false when there is none.
    bool LoadFromResource(int id);
    // Frees the current picture and decodes data; always true.
    bool LoadFromStream(const QByteArray& data);
    // Draws the whole picture scaled into rect; a null rect (all zeros)
    // draws it at its natural size at (0, 0).
    bool Draw(platform::Surface& dc, QRect rect) const;
    // Natural size in pixels of a target of the given dots per inch;
    // (0, 0) when empty.
    QSize GetPixelSize(int dpiX = 96, int dpiY = 96) const;
    // Natural size in 0.01 mm units.
    void GetHimetricSize(int& width, int& height) const;
    void Free();
    bool IsEmpty() const { return m_picture.isNull(); }

private:
    // The copy for an art scale (1, 2 or 3); the natural-size picture where
    // there is no larger copy.
    const QImage& PictureFor(int scale) const;

    QImage m_picture;
    // The resource the picture came from, or 0 for one from a stream.
    int m_id = 0;
    mutable std::array<QImage, 2> m_larger; // at 2x and 3x
};
