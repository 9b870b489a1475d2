/*
 * Loads art by resource number through the platform loaders and compares what comes back with
 * fixed tables of sizes. Bitmaps and the cursor are checked as decoded objects, while images
 * arrive as raw bytes and are examined through Qt's image reader. The tests share no state, so
 * each can run alone.
 */
#include "platform/resources.h"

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
    // The size check above would also pass for a true-colour image; only an indexed format carries
    // a palette.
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
        // Stops the test here, because the next lines dereference the optional.
        ASSERT_TRUE(bytes.has_value()) << "image " << p.id;
        QBuffer buffer;
        // QBuffer takes new data only while it is closed; the reader then opens it itself.
        buffer.setData(*bytes);
        QImageReader reader(&buffer);
        // No format is given to the reader, so this name comes from the bytes themselves.
        EXPECT_EQ(reader.format(), "jpeg") << "image " << p.id;
        EXPECT_EQ(reader.size(), p.size) << "image " << p.id;
    }
}

TEST(ArtTest, AimingCursorAndIcon) {
    const QCursor aim = platform::LoadCursorResource(140);
    EXPECT_EQ(aim.pixmap().size(), QSize(32, 32));
    // The hot spot is the pixel inside the 32 by 32 picture that marks the pointed-at position.
    EXPECT_EQ(aim.hotSpot(), QPoint(15, 16));
    EXPECT_FALSE(platform::LoadIconResource(128).isNull());
}
