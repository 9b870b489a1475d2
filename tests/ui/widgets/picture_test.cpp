// CPicture: loading JPEG pictures by resource id or from bytes, their natural
// size, and drawing the whole picture scaled into a rectangle.
#include "picture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Tests loading, measuring and drawing of pictures against both resource pictures and a JPEG built
// in memory. Drawing tests first fill a surface with one known colour, draw, then sample pixels
// inside the target rectangle and scan those outside it for any change. Colours from the JPEG are
// compared with a tolerance, the untouched background exactly. The remaining tests cover size
// conversion by resolution and what a picture holds after an empty start, a reload or a failed
// load.
constexpr int ID_SHIPS_NORMAL = 165; // 98 x 88
constexpr int ID_TITLE = 178;        // 155 x 33
constexpr int ID_NO_PICTURE = 4242;
const QColor FILL(10, 20, 30);

// A JPEG of 40 x 20 pixels in four plain quarters, so that each quarter can
// be found again after scaling: red, green on top; blue, white below.
QByteArray QuartersJpeg() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool left = x < 20;
            const bool top = y < 10;
            image.setPixelColor(x, y,
                                top ? (left ? Qt::red : Qt::green) : (left ? Qt::blue : Qt::white));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps the losses small, but JPEG is still lossy, so the quarters are checked
    // with Near and not for equality.
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

// Near the colour, allowing for the losses of JPEG and of smoothing.
::testing::AssertionResult Near(QColor actual, QColor expected) {
    const int distance = std::abs(actual.red() - expected.red()) +
                         std::abs(actual.green() - expected.green()) +
                         std::abs(actual.blue() - expected.blue());
    // The distance is summed over the three channels. Any two of the four quarter colours differ
    // fully in two channels, 510 in all, so a limit of 60 cannot take one quarter for another.
    if (distance > 60) {
        return ::testing::AssertionFailure()
               << actual.name().toStdString() << " is not near " << expected.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Whether the surface shows anything but the fill colour outside rect.
bool ChangedOutside(const platform::Surface& surface, const QRect& rect) {
    // A null rect contains no point, so passing QRect() checks the whole surface.
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (!rect.contains(x, y) && surface.Pixel(x, y) != FILL.rgb()) {
                return true;
            }
        }
    }
    return false;
}

TEST(PictureTest, DrawsTheWholePictureScaledPerAxisTopSideUp) {
    struct Case {
        const char* what;
        QRect dest;
    };
    // The first two stretch one axis and shrink the other: 40 x 20 into 100 x 6 is 2.5 times the
    // width and 0.3 times the height. The third keeps the size, so only the offset is at work.
    const Case cases[] = {
        {"wider and flatter", QRect(5, 7, 100, 6)},
        {"narrower and taller", QRect(30, 2, 12, 50)},
        {"natural size elsewhere", QRect(60, 40, 40, 20)},
    };
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromStream(QuartersJpeg()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Surface surface(120, 70);
        surface.FillSolidRect(QRect(0, 0, 120, 70), FILL);
        EXPECT_TRUE(picture.Draw(surface, c.dest));
        const QRect& d = c.dest;
        // A quarter of the way in from each side is the middle of a colour quarter, far from the
        // blurred seams. For the 100 x 6 target at (5, 7) the steps are 25 and 1, so red is
        // sampled at (30, 8) and white at (79, 11).
        const int quarterX = d.width() / 4;
        const int quarterY = d.height() / 4;
        EXPECT_TRUE(Near(surface.Pixel(d.left() + quarterX, d.top() + quarterY), Qt::red));
        EXPECT_TRUE(Near(surface.Pixel(d.right() - quarterX, d.top() + quarterY), Qt::green));
        EXPECT_TRUE(Near(surface.Pixel(d.left() + quarterX, d.bottom() - quarterY), Qt::blue));
        EXPECT_TRUE(Near(surface.Pixel(d.right() - quarterX, d.bottom() - quarterY), Qt::white));
        // QRect's right() and bottom() are the last pixels inside, 104 and 12 for the first case,
        // so these two samples are the extreme corners of the target.
        EXPECT_TRUE(Near(surface.Pixel(d.left(), d.top()), Qt::red)) << "nothing cropped";
        EXPECT_TRUE(Near(surface.Pixel(d.right(), d.bottom()), Qt::white)) << "nothing cropped";
        EXPECT_FALSE(ChangedOutside(surface, d));
    }
}

TEST(PictureTest, NullRectangleDrawsAtNaturalSizeAtTheOrigin) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromResource(ID_TITLE));
    platform::Surface natural(200, 50);
    natural.FillSolidRect(QRect(0, 0, 200, 50), FILL);
    picture.Draw(natural, QRect());
    platform::Surface sized(200, 50);
    sized.FillSolidRect(QRect(0, 0, 200, 50), FILL);
    picture.Draw(sized, QRect(0, 0, 155, 33));
    // Both draws start from the same fill, so equal images mean the null rectangle gave the same
    // result as 155 x 33 at the origin, pixel for pixel.
    EXPECT_TRUE(natural.Image() == sized.Image());
    EXPECT_FALSE(ChangedOutside(natural, QRect(0, 0, 155, 33)));
}

TEST(PictureTest, NaturalSizeFollowsTheTargetsDotsPerInch) {
    struct Case {
        int dpiX;
        int dpiY;
        QSize pixels;
    };
    // Each axis scales by its own dpi / 96 and rounds to the nearest pixel: 98 * 72 / 96 = 73.5
    // gives 74, and 88 * 120 / 96 gives 110.
    const Case cases[] = {
        {96, 96, QSize(98, 88)},
        {192, 96, QSize(196, 88)},
        {72, 120, QSize(74, 110)},
    };
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromResource(ID_SHIPS_NORMAL));
    for (const Case& c : cases) {
        EXPECT_EQ(picture.GetPixelSize(c.dpiX, c.dpiY), c.pixels) << c.dpiX << " x " << c.dpiY;
    }
    int width = 0;
    int height = 0;
    picture.GetHimetricSize(width, height);
    // An inch is 2540 units: 98 * 2540 / 96 = 2592.7 and 88 * 2540 / 96 = 2328.3, each rounded to
    // the nearest.
    EXPECT_EQ(width, 2593); // 98 pixels at 96 dpi, in 0.01 mm
    EXPECT_EQ(height, 2328);
}

TEST(PictureTest, EmptyPictureHasNoSizeAndDrawsNothing) {
    CPicture picture;
    EXPECT_EQ(picture.GetPixelSize(), QSize(0, 0));
    // Starting from -1 shows that the zeros below were written by the call.
    int width = -1;
    int height = -1;
    picture.GetHimetricSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    platform::Surface surface(20, 20);
    surface.FillSolidRect(QRect(0, 0, 20, 20), FILL);
    // Having nothing to draw still counts as success.
    EXPECT_TRUE(picture.Draw(surface, QRect(0, 0, 20, 20)));
    EXPECT_FALSE(ChangedOutside(surface, QRect()));
}

TEST(PictureTest, LoadingReplacesThePictureButAnUnknownIdKeepsIt) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromResource(ID_SHIPS_NORMAL));
    ASSERT_TRUE(picture.LoadFromResource(ID_TITLE));
    EXPECT_EQ(picture.GetPixelSize(), QSize(155, 33));
    // The lookup fails without touching the title loaded before, whose size is still reported
    // below.
    EXPECT_FALSE(picture.LoadFromResource(ID_NO_PICTURE));
    EXPECT_EQ(picture.GetPixelSize(), QSize(155, 33));
    picture.Free();
    EXPECT_TRUE(picture.IsEmpty());
}

TEST(PictureTest, UndecodableBytesLeaveThePictureEmptyAndStillReportSuccess) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromResource(ID_TITLE));
    // The result does not tell whether the bytes decoded; IsEmpty does. Unlike an unknown id, bad
    // bytes also discard the picture held before, which is why the title is loaded first.
    EXPECT_TRUE(picture.LoadFromStream(QByteArray("no picture at all")));
    EXPECT_TRUE(picture.IsEmpty());
}

} // namespace
