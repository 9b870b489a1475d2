/*
 * Looks up resources of each kind by number and compares what comes back with the art: size,
 * format, single pixels, hot spot. The tests are independent of one another. The last asks for
 * numbers that belong to another kind, or to none, and fixes what a failed lookup gives: a null
 * bitmap or icon, an empty optional, the arrow cursor.
 */
#include "resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <gtest/gtest.h>

// The art of this test binary: bitmap 901 (4 x 2, 8-bit, two red pixels on
// black), bitmap 902 (3 x 2, 24-bit), image 903 (6 x 4 JPEG, with a 12 x 8
// copy at twice the size), cursors 904 (hot spot 3,5) and 905 (no hot
// spot), icon 906.

TEST(ResourcesTest, BitmapKeepsItsFormatAndColours) {
    const QImage indexed = platform::LoadBitmapResource(901);
    ASSERT_FALSE(indexed.isNull());
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.size(), QSize(4, 2));
    // On an indexed image pixel() gives the colour from the colour table, not the index, so this
    // checks the table as well.
    EXPECT_EQ(indexed.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(indexed.pixel(0, 0), qRgb(0, 0, 0));

    const QImage colour = platform::LoadBitmapResource(902);
    EXPECT_EQ(colour.size(), QSize(3, 2));
    EXPECT_EQ(colour.pixel(0, 0), qRgb(127, 127, 191));
    EXPECT_EQ(colour.pixel(2, 1), qRgb(233, 195, 171));
}

TEST(ResourcesTest, ImageIsTheRawJpegData) {
    const std::optional<QByteArray> bytes = platform::LoadImageResource(903);
    ASSERT_TRUE(bytes.has_value());
    // JPEG data begins with FF D8, so the loader must hand over the bytes undecoded; the reader
    // below then finds the natural size, not the 12 x 8 copy.
    EXPECT_TRUE(bytes->startsWith("\xFF\xD8")) << "not JPEG data";
    QBuffer buffer;
    buffer.setData(*bytes);
    EXPECT_EQ(QImageReader(&buffer).read().size(), QSize(6, 4));
}

TEST(ResourcesTest, CursorTakesItsHotSpotFromThePicture) {
    const QCursor withHotSpot = platform::LoadCursorResource(904);
    EXPECT_EQ(withHotSpot.shape(), Qt::BitmapCursor);
    EXPECT_EQ(withHotSpot.hotSpot(), QPoint(3, 5));
    EXPECT_EQ(withHotSpot.pixmap().size(), QSize(8, 8));
    EXPECT_EQ(platform::LoadCursorResource(905).hotSpot(), QPoint(4, 4)) << "the middle by default";
}

TEST(ResourcesTest, IconIsFound) {
    EXPECT_FALSE(platform::LoadIconResource(906).isNull());
}

TEST(ResourcesTest, UnknownIdsFindNothing) {
    EXPECT_TRUE(platform::LoadBitmapResource(903).isNull()) << "an image is no bitmap";
    EXPECT_FALSE(platform::LoadImageResource(901).has_value()) << "a bitmap is no image";
    EXPECT_FALSE(platform::LoadImageResource(0).has_value());
    EXPECT_EQ(platform::LoadCursorResource(906).shape(), Qt::ArrowCursor);
    EXPECT_TRUE(platform::LoadIconResource(904).isNull());
}
