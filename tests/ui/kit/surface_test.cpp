/*
 * Draws on small surfaces and compares the resulting pixels with expected ones, mostly as rows of
 * characters. A surface is made either from a size and an optional device pixel ratio, or over a
 * QImage that the test keeps, which a clip region may limit. Colours, background mode and
 * alignment are set on the surface before the call that uses them. Line shapes and clipping run as
 * tables of cases; the last tests repeat the basic operations at ratios of 2 and 1.5.
 */
#include "surface.h"

#include "case_name.h"
#include "pixel_rows.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using platform::BkMode;
using platform::Surface;
using platform::TextAlign;
using Rows = std::vector<std::string>;

namespace {

const QRgb BLACK = qRgb(0, 0, 0);
const QRgb WHITE = qRgb(255, 255, 255);
const QRgb RED = qRgb(255, 0, 0);
const QRgb BLUE = qRgb(0, 0, 255);
const std::map<QRgb, char> LEGEND = {{BLACK, '.'}, {WHITE, '#'}, {RED, 'r'}, {BLUE, 'b'}};

// The rows count device pixels, since QImage::rect() takes no account of the device pixel ratio: a
// 5 x 5 surface at ratio 2 gives ten rows of ten characters.
Rows Picture(const Surface& surface) {
    return PixelRows(surface.Image(), surface.Image().rect(), LEGEND);
}

// The bounding box of every pixel of the given colour.
QRect InkBox(const QImage& image, QRgb ink) {
    // United with a null rectangle, a pixel's rectangle stays as it is, so the box starts at the
    // first match. Without a match it stays empty, which callers check with isEmpty().
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact: a smoothed edge pixel, blended from two colours, does not count
            // as ink.
            if (image.pixel(x, y) == ink) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

TEST(SurfaceTest, NewMemorySurfaceIsBlack) {
    const Surface surface(3, 2);
    EXPECT_EQ(Picture(surface), (Rows{"...", "..."}));
}

TEST(SurfaceTest, FillLeavesOutRightAndBottomEdges) {
    Surface surface(4, 4);
    surface.FillSolidRect(QRect(1, 1, 2, 2), Qt::white);
    EXPECT_EQ(Picture(surface), (Rows{"....", ".##.", ".##.", "...."}));
}

TEST(SurfaceTest, BitBltCopiesOnlyTheGivenRectangle) {
    Surface source(3, 2);
    source.FillSolidRect(QRect(0, 0, 3, 1), Qt::red);
    source.FillSolidRect(QRect(1, 1, 2, 1), Qt::blue);
    Surface target(4, 3);
    target.FillSolidRect(QRect(0, 0, 4, 3), Qt::white);
    // The 2 x 2 block at (1, 0) of the source, red above blue, lands at (2, 1). The black pixel at
    // (0, 1) of the source lies outside the block and must not show up.
    target.BitBlt(2, 1, 2, 2, source, 1, 0);
    EXPECT_EQ(Picture(target), (Rows{"####", "##rr", "##bb"}));
}

TEST(SurfaceTest, BitBltWithinOneSurfaceMayOverlap) {
    Surface surface(5, 1);
    surface.FillSolidRect(QRect(0, 0, 1, 1), Qt::red);
    surface.FillSolidRect(QRect(1, 0, 1, 1), Qt::white);
    surface.FillSolidRect(QRect(2, 0, 1, 1), Qt::blue);
    // The row reads "r#b.." before the copy. Copying pixel by pixel from the left would read
    // pixels just written and give "rrrr."; the right result needs the old contents throughout.
    surface.BitBlt(1, 0, 3, 1, surface, 0, 0);
    EXPECT_EQ(Picture(surface), (Rows{"rr#b."}));
}

TEST(SurfaceTest, BitBltReplacesInsteadOfBlending) {
    // The image needs an alpha channel to show the difference: blending a transparent pixel over
    // red would leave red, while replacing it brings alpha to 0. Only one of the two pixels is
    // copied, so the other stays red.
    QImage screen(2, 1, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::red);
    Surface surface(&screen);
    QImage clear(2, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    surface.BitBlt(0, 0, 1, 1, clear, 0, 0);
    EXPECT_EQ(qAlpha(screen.pixel(0, 0)), 0);
    EXPECT_EQ(screen.pixel(1, 0), RED);
}

struct LineCase {
    const char* name;
    std::vector<QPoint> path; // MoveTo the first point, LineTo each further one
    Rows expected;
};

class SurfaceLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(SurfaceLineTest, DrawsOnePixelWideWithoutTheEndPoint) {
    const LineCase& c = GetParam();
    Surface surface(5, 5);
    surface.SetPenColor(Qt::white);
    surface.MoveTo(c.path.front().x(), c.path.front().y());
    // LineTo also moves the pen, so each segment starts where the one before it ended and sets the
    // pixel which that one left out. No second MoveTo is needed along the path.
    for (std::size_t i = 1; i < c.path.size(); ++i) {
        surface.LineTo(c.path[i].x(), c.path[i].y());
    }
    EXPECT_EQ(Picture(surface), c.expected);
}

// A line sets its start but not its end: from (0, 1) to (4, 1) it sets columns 0 to 3, and on the
// way back columns 4 to 1. So direction matters, and a line from a point to itself sets nothing.
// The closed frame has no gap because its last end point is also its first start.
INSTANTIATE_TEST_SUITE_P(
    Lines, SurfaceLineTest,
    testing::Values(
        LineCase{"rightwards", {{0, 1}, {4, 1}}, {".....", "####.", ".....", ".....", "....."}},
        LineCase{"leftwards", {{4, 1}, {0, 1}}, {".....", ".####", ".....", ".....", "....."}},
        LineCase{"downwards", {{2, 0}, {2, 3}}, {"..#..", "..#..", "..#..", ".....", "....."}},
        LineCase{"diagonal", {{0, 0}, {4, 4}}, {"#....", ".#...", "..#..", "...#.", "....."}},
        LineCase{"rising", {{0, 4}, {4, 0}}, {".....", "...#.", "..#..", ".#...", "#...."}},
        LineCase{"closed_frame",
                 {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}},
                 {"####.", "#..#.", "#..#.", "####.", "....."}},
        LineCase{
            "leaving_the_surface", {{2, 2}, {9, 2}}, {".....", ".....", "..###", ".....", "....."}},
        LineCase{"to_itself", {{2, 2}, {2, 2}}, {".....", ".....", ".....", ".....", "....."}}),
    CaseName());

TEST(SurfaceTest, TextHasItsTopAtYAndSmoothedEdges) {
    Surface surface(80, 30);
    // Red is neither the text nor the background colour, so a pixel that is still red afterwards
    // was not drawn on.
    surface.FillSolidRect(QRect(0, 0, 80, 30), Qt::red);
    surface.SetTextColor(Qt::white);
    surface.SetBkColor(Qt::blue);
    surface.SetBkMode(BkMode::Opaque);
    surface.TextOut(5, 7, QStringLiteral("Убито:"));

    const QFontMetrics metrics(platform::DefaultFont());
    // The box starts at the very point given to TextOut, so y is the top of the text and not its
    // baseline. It is as wide as the text's advance and as high as the font, which must be the
    // default one because the test sets no other.
    const QRect box(5, 7, metrics.horizontalAdvance(QStringLiteral("Убито:")), metrics.height());
    const QRect ink = InkBox(surface.Image(), WHITE);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.contains(ink)) << "ink outside the text box";
    EXPECT_EQ(InkBox(surface.Image(), BLUE), box) << "the opaque background is the text box";
    int smoothed = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            const QRgb pixel = surface.Pixel(x, y);
            if (!box.contains(x, y)) {
                ASSERT_EQ(pixel, RED) << "drawn outside the text box at " << x << "," << y;
                continue;
            }
            // White and blue both have 255 in the blue channel, and so has any mix of them. Red
            // has 0 there, so a pixel where the ground still shows through would fall below 255.
            ASSERT_EQ(qBlue(pixel), 255)
                << "not between the text and its background at " << x << "," << y;
            smoothed += pixel != WHITE && pixel != BLUE ? 1 : 0;
        }
    }
    EXPECT_GT(smoothed, 0) << "the text is not antialiased";
}

TEST(SurfaceTest, TransparentTextKeepsWhatIsBehindIt) {
    Surface opaque(60, 20);
    Surface transparent(60, 20);
    for (Surface* surface : {&opaque, &transparent}) {
        surface->FillSolidRect(QRect(0, 0, 60, 20), Qt::red);
        surface->SetTextColor(Qt::white);
        surface->SetBkColor(Qt::blue);
    }
    // The two surfaces differ only in this mode. The white ink must come out in the same place on
    // both, so the mode may change the background but not move the text.
    opaque.SetBkMode(BkMode::Opaque);
    transparent.SetBkMode(BkMode::Transparent);
    opaque.TextOut(2, 2, QStringLiteral("ab"));
    transparent.TextOut(2, 2, QStringLiteral("ab"));

    EXPECT_TRUE(InkBox(transparent.Image(), BLUE).isEmpty());
    EXPECT_EQ(InkBox(transparent.Image(), WHITE), InkBox(opaque.Image(), WHITE));
}

TEST(SurfaceTest, CentredTextIsCentredOnX) {
    Surface surface(100, 20);
    surface.SetTextColor(Qt::white);
    surface.SetBkMode(BkMode::Transparent);
    surface.SetTextAlign(TextAlign::Center);
    surface.TextOut(50, 0, QStringLiteral("HOH"));
    const QRect ink = InkBox(surface.Image(), WHITE);
    ASSERT_FALSE(ink.isEmpty());
    // right() is the last column inside the box, so the sum is twice the middle: ink in columns 40
    // to 59 gives 100, twice the x of 50. The tolerance of 2 lets the middle be off by one pixel.
    EXPECT_NEAR(ink.left() + ink.right() + 1, 100, 2);
}

TEST(SurfaceTest, DrawScaledFillsTheDestinationPerAxis) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, RED);
    picture.setPixel(1, 0, BLUE);
    Surface surface(10, 6);
    surface.DrawScaled(picture, QRect(1, 1, 8, 4));
    const Rows rows = Picture(surface);
    EXPECT_EQ(rows.front(), "..........");
    EXPECT_EQ(rows.back(), "..........");
    // Two pixels are stretched over columns 1 to 8. Only columns 1, 2, 7 and 8 are compared, which
    // leaves open how the colours meet in the middle.
    for (int y = 1; y <= 4; ++y) {
        EXPECT_EQ(rows[y].substr(0, 3), ".rr") << "row " << y;
        EXPECT_EQ(rows[y].substr(7, 3), "bb.") << "row " << y;
    }
}

struct ClipCase {
    const char* name;
    std::function<void(Surface&)> draw; // draws white across the whole 6 x 6 surface
};

class SurfaceClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(SurfaceClipTest, DrawsOnlyInsideTheClip) {
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The two parts do not touch, so clipping to their bounding box would not pass: (3, 3) lies
    // inside that box but outside the region.
    const QRegion clip = QRegion(1, 1, 2, 2) + QRegion(4, 4, 1, 1);
    Surface surface(&image, clip);
    GetParam().draw(surface);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            if (!clip.contains(QPoint(x, y))) {
                EXPECT_EQ(image.pixel(x, y), BLACK) << "outside the clip at " << x << "," << y;
            }
        }
    }
    // Without this a surface that draws nothing at all would pass. The pixel is the second part of
    // the region, so drawing only in the first part fails too.
    EXPECT_EQ(image.pixel(4, 4), WHITE);
}

INSTANTIATE_TEST_SUITE_P(Operations, SurfaceClipTest,
                         testing::Values(ClipCase{"fill",
                                                  [](Surface& s) {
                                                      s.FillSolidRect(QRect(0, 0, 6, 6), Qt::white);
                                                  }},
                                         ClipCase{"bitblt",
                                                  [](Surface& s) {
                                                      QImage white(6, 6, QImage::Format_RGB32);
                                                      white.fill(Qt::white);
                                                      s.BitBlt(0, 0, 6, 6, white, 0, 0);
                                                  }},
                                         ClipCase{"scaled",
                                                  [](Surface& s) {
                                                      QImage white(1, 1, QImage::Format_RGB32);
                                                      white.fill(Qt::white);
                                                      s.DrawScaled(white, QRect(0, 0, 6, 6));
                                                  }},
                                         ClipCase{"lines",
                                                  [](Surface& s) {
                                                      s.SetPenColor(Qt::white);
                                                      for (int y = 0; y < 6; ++y) {
                                                          s.MoveTo(0, y);
                                                          // The end point is left out, so x has to be 6, one
                                                          // past the last column, for column 5 to be drawn.
                                                          s.LineTo(6, y);
                                                      }
                                                  }}),
                         CaseName());

// On a surface of two device pixels to a pixel a line is two device pixels
// across; a slanting one steps by single device pixels.
TEST(SurfaceTest, LinesOnADenseSurfaceAreOnePixelAcrossOnWholeDevicePixels) {
    struct DenseLine {
        const char* name;
        QPoint from;
        QPoint to;
        Rows expected; // 10 x 10 device pixels
    };
    // Logical row 1 becomes device rows 2 and 3, and columns 0 to 3 become 0 to 7. The diagonal
    // stops before device pixel (8, 8), the start of its left-out end point (4, 4).
    for (const DenseLine& c : {
             DenseLine{"rightwards",
                       {0, 1},
                       {4, 1},
                       {"..........", "..........", "########..", "########..", "..........",
                        "..........", "..........", "..........", "..........", ".........."}},
             DenseLine{"diagonal",
                       {0, 0},
                       {4, 4},
                       {"##........", "###.......", ".###......", "..###.....", "...###....",
                        "....###...", ".....###..", "......##..", "..........", ".........."}},
         }) {
        Surface surface(5, 5, 2);
        surface.SetPenColor(Qt::white);
        surface.MoveTo(c.from.x(), c.from.y());
        surface.LineTo(c.to.x(), c.to.y());
        EXPECT_EQ(Picture(surface), c.expected) << c.name;
    }
}

// A frame drawn as four lines, each leaving out its end point, as the side
// panel's switch strip is: every corner is set, at every ratio.
TEST(SurfaceTest, AFrameOfFourLinesHasAllItsCornersOnADenseSurface) {
    Surface surface(5, 5, 2);
    surface.SetPenColor(Qt::white);
    surface.MoveTo(0, 0);
    // Each line sets the corner where the one before it stopped: the right side starts at (4, 0),
    // which the top side left out. The last line stops short of (0, 0), which the first has
    // already set.
    for (const QPoint corner : {QPoint(4, 0), QPoint(4, 4), QPoint(0, 4), QPoint(0, 0)}) {
        surface.LineTo(corner.x(), corner.y());
    }
    EXPECT_EQ(Picture(surface),
              (Rows{"##########", "##########", "##......##", "##......##", "##......##",
                    "##......##", "##......##", "##......##", "##########", "##########"}));
}

TEST(SurfaceTest, DenseSurfaceTakesAPictureOfItsRatioPixelForPixel) {
    QImage picture(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) {
        // Neighbouring pixels differ in colour, so any resampling on the way would change the rows
        // compared below.
        picture.setPixel(x, 0, x % 2 ? RED : BLUE);
        picture.setPixel(x, 1, x % 2 ? WHITE : RED);
    }
    picture.setDevicePixelRatio(2); // a picture of 2 x 1 pixels
    Surface surface(4, 1, 2);
    // Positions and sizes are in the surface's pixels, not device pixels: x = 1 is device column
    // 2, and a width of 2 covers the four columns of the picture.
    surface.BitBlt(1, 0, 2, 1, picture, 0, 0);
    EXPECT_EQ(Picture(surface), (Rows{"..brbr..", "..r#r#.."}));
    EXPECT_EQ(surface.Width(), 4);
    // Pixel() takes surface coordinates too: (1, 0) is device pixel (2, 0), which is blue, while
    // device pixel (1, 0) is still black.
    EXPECT_EQ(surface.Pixel(1, 0), BLUE);
}

TEST(SurfaceTest, RectanglesThatMeetStillMeetAtAFractionalRatio) {
    Surface surface(3, 1, 1.5);
    surface.FillSolidRect(QRect(0, 0, 1, 1), Qt::red);
    surface.FillSolidRect(QRect(1, 0, 1, 1), Qt::blue);
    surface.FillSolidRect(QRect(2, 0, 1, 1), Qt::white);
    // At ratio 1.5 the edges lie at 0, 1.5, 3 and 4.5 device pixels and come out at 0, 2, 3 and 5.
    // Neighbours share an edge, so there is neither gap nor overlap, though the widths are 2, 1
    // and 2.
    EXPECT_EQ(Picture(surface).front(), "rrb##");
}
