#include "prefetch.h"
#include "resources.h"

#include <gtest/gtest.h>

// The test art's JPEG picture 903 is 6 x 4, with a copy of twice its size;
// bitmap 901 is no "IMAGE" picture.
namespace {

constexpr int PICTURE = 903;
constexpr int BITMAP = 901;

} // namespace

// Each picture comes out once, as decoding it here gives it, at the natural
// size and at the larger scale; a bitmap is as absent as it is here, and a
// scale not asked for is not held.
TEST(FirstFramePrefetchTest, HandsOutEachPictureOnceAsDecodedHere) {
    const platform::FirstFramePrefetch prefetch({PICTURE, BITMAP}, 2);
    for (const int scale : {1, 2}) {
        const std::optional<std::optional<QImage>> taken =
            platform::TakePrefetchedImage(PICTURE, scale);
        ASSERT_TRUE(taken.has_value()) << "scale " << scale;
        ASSERT_TRUE(taken->has_value());
        EXPECT_EQ((*taken)->width(), 6 * scale);
        EXPECT_EQ(**taken, *platform::DecodeImageResourceNow(PICTURE, scale));
        EXPECT_FALSE(platform::TakePrefetchedImage(PICTURE, scale).has_value()) << "taken twice";
    }
    const std::optional<std::optional<QImage>> bitmap = platform::TakePrefetchedImage(BITMAP, 1);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_FALSE(bitmap->has_value());
    EXPECT_FALSE(platform::TakePrefetchedImage(PICTURE, 3).has_value());
}

// The resources' own decoding takes the prefetched picture; what nobody took
// goes with the prefetch, and later decoding is done anew.
TEST(FirstFramePrefetchTest, DecodingTakesThePictureAndNothingOutlivesThePrefetch) {
    const std::optional<QImage> here = platform::DecodeImageResourceNow(PICTURE);
    ASSERT_TRUE(here.has_value());
    {
        const platform::FirstFramePrefetch prefetch({PICTURE}, 2);
        EXPECT_EQ(platform::DecodeImageResource(PICTURE), here);
        EXPECT_FALSE(platform::TakePrefetchedImage(PICTURE, 1).has_value());
    }
    EXPECT_FALSE(platform::TakePrefetchedImage(PICTURE, 2).has_value()) << "held after it went";
    EXPECT_EQ(platform::DecodeImageResource(PICTURE), here);
}
