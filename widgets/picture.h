// CPicture holds one JPEG picture from the program's "IMAGE" resources,
// decoded once and drawn on demand scaled per axis into any rectangle.
// Empty until a load succeeds; a failed lookup keeps the previous picture.
#pragma once

#include "platform/surface.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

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
    QImage m_picture;
};
