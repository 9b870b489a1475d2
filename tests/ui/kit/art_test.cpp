/*
 * Loads pictures, a cursor and an icon by number through the platform's resource functions and
 * holds them to tables of expected sizes and formats. Bitmaps and the cursor arrive decoded, while
 * the JPEG pictures arrive as raw bytes that a test has to read itself. The last test loads the
 * same numbers again at scale 2 and 3 and measures them against the natural ones, so a picture
 * that changes size at one scale has to change at all three.
 */
#include "resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <gtest/gtest.h>

// The game's art as the game looks it up, with the sizes its drawing is laid
// out for.

TEST(ArtTest, BitmapsHaveTheirSizes) {
    struct Bitmap {
        int id;
        QSize size;
    };
    for (const Bitmap& b : {Bitmap{129, {20, 20}}, Bitmap{130, {20, 40}}, Bitmap{131, {20, 60}},
                            Bitmap{135, {40, 20}}, Bitmap{136, {60, 20}}, Bitmap{183, {20, 80}},
                            Bitmap{184, {80, 20}}, Bitmap{191, {20, 20}}, Bitmap{192, {20, 20}},
                            Bitmap{193, {20, 20}}, Bitmap{194, {20, 20}}, Bitmap{195, {20, 20}},
                            Bitmap{149, {75, 94}}}) {
        EXPECT_EQ(platform::LoadBitmapResource(b.id).size(), b.size) << "bitmap " << b.id;
    }
    EXPECT_EQ(platform::LoadBitmapResource(191).format(), QImage::Format_Indexed8)
        << "the hit burst has a colour table";
}

TEST(ArtTest, ImagesAreJpegPicturesOfTheirSizes) {
    struct Picture {
        int id;
        QSize size;
    };
    for (const Picture& p :
         {Picture{165, {98, 88}}, Picture{166, {98, 85}}, Picture{167, {112, 65}},
          Picture{168, {112, 65}}, Picture{169, {142, 68}}, Picture{170, {142, 68}},
          Picture{171, {50, 50}}, Picture{176, {118, 58}}, Picture{177, {118, 58}},
          Picture{178, {155, 33}}}) {
        const std::optional<QByteArray> bytes = platform::LoadImageResource(p.id);
        // A missing picture ends the test here, because the next lines dereference the optional.
        ASSERT_TRUE(bytes.has_value()) << "image " << p.id;
        QBuffer buffer;
        buffer.setData(*bytes);
        // The reader opens the closed buffer itself and, with no file name to go by, tells the
        // format from the bytes.
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), "jpeg") << "image " << p.id;
        EXPECT_EQ(reader.size(), p.size) << "image " << p.id;
    }
}

TEST(ArtTest, AimingCursorAndIcon) {
    const QCursor aim = platform::LoadCursorResource(140);
    EXPECT_EQ(aim.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(aim.hotSpot(), QPoint(15, 16));
    EXPECT_FALSE(platform::LoadIconResource(128).isNull());
}

TEST(ArtTest, ScaleOfTheArtIsTheNextOneUpForTheScreensRatio) {
    struct Ratio {
        qreal ratio;
        int scale;
    };
    // Ratios between whole numbers go up, so 1.25 takes scale 2 and 2.5 takes 3. The result stays
    // within 1 and 3: 0.75 gives 1 and 4 gives 3. The row 2.000001 allows for floating point
    // noise, which a bare ceiling would turn into 3.
    for (const Ratio& r : {Ratio{0.75, 1}, Ratio{1, 1}, Ratio{1.25, 2}, Ratio{1.5, 2}, Ratio{2, 2},
                           Ratio{2.000001, 2}, Ratio{2.5, 3}, Ratio{3, 3}, Ratio{4, 3}}) {
        EXPECT_EQ(platform::ArtScaleFor(r.ratio), r.scale) << "ratio " << r.ratio;
    }
}

// Every picture but the icon comes again at twice and three times its size,
// standing for a picture of the natural size.
TEST(ArtTest, LargerCopiesAreTheirScaleTimesTheNaturalSize) {
    for (const int scale : {2, 3}) {
        for (const int id : {129, 130, 131, 135, 136, 183, 184, 191, 192, 193, 194, 195, 149}) {
            const QImage natural = platform::LoadBitmapResource(id);
            const QImage larger = platform::LoadBitmapResource(id, scale);
            EXPECT_EQ(larger.size(), natural.size() * scale) << "bitmap " << id << " " << scale;
            // Bitmap 149 at scale 3 holds 225 by 282 pixels; its ratio of 3 makes Qt lay it out as
            // 75 by 94 still.
            EXPECT_EQ(larger.devicePixelRatio(), scale) << "bitmap " << id;
            EXPECT_EQ(larger.deviceIndependentSize(), QSizeF(natural.size())) << "bitmap " << id;
        }
        EXPECT_EQ(platform::LoadBitmapResource(191, scale).format(), QImage::Format_Indexed8)
            << "the larger bursts keep a colour table";
        for (const int id : {165, 166, 167, 168, 169, 170, 171, 176, 177, 178}) {
            QImage natural;
            QImage larger;
            ASSERT_TRUE(natural.loadFromData(*platform::LoadImageResource(id)));
            ASSERT_TRUE(larger.loadFromData(*platform::LoadImageResource(id, scale)));
            EXPECT_EQ(larger.size(), natural.size() * scale) << "image " << id << " " << scale;
        }
        const QCursor aim = platform::LoadCursorResource(140, scale);
        // The pixmap grows to 64 by 64 at scale 2, yet the hot spot stays at 15, 16 and does not
        // become 30, 32.
        EXPECT_EQ(aim.pixmap().size(), QSize(32, 32) * scale);
        EXPECT_EQ(aim.hotSpot(), QPoint(15, 16)) << "the natural sight's hot spot";
    }
}
