/*
 * Checks when a window paints, which rectangle it is told to paint and what its pixels show
 * afterwards. Each test starts with the first paint done and the window blue, and with a paint
 * callback that draws a red square in the top left corner. Blue therefore marks pixels left alone
 * since SetUp, the erase grey marks repainted pixels the callback did not reach, and red marks
 * what it drew. The window notes one rectangle for each paint, so the count starts at one and a
 * single further paint makes it two.
 */
#include "pixel_rows.h"
#include "scripted_window.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::Surface;
using Rows = std::vector<std::string>;

namespace {

const QRgb RED = qRgb(255, 0, 0);
const QRgb BLUE = qRgb(0, 0, 255);
const QRgb ERASED = qRgb(240, 240, 240);
const std::map<QRgb, char> LEGEND = {{RED, 'r'}, {BLUE, 'b'}, {ERASED, 'e'}};

// A shown top-level window that has had its first paint, then was painted
// blue all over through its device context.
class WindowPaintTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The first paint has to be over before the blue goes on, or it would erase the blue
        // later.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window.paintRects.empty(); }));
        EXPECT_EQ(window.paintRects, std::vector<QRect>{window.GetClientRect()});
        window.GetDC().FillSolidRect(window.GetClientRect(), Qt::blue);
        // Paints red across the top left, well beyond any area the tests mark.
        window.paint = [](Surface& dc, const QRect&) {
            // Covers pixels 0 to 11 both ways, so an area marked from (10,10) turns red at 10 and
            // 11 only.
            dc.FillSolidRect(QRect(0, 0, 12, 12), Qt::red);
        };
    }

    // One string for each pixel row of the area, with the letters of LEGEND for the colours.
    Rows Around(const QRect& area) const { return PixelRows(window.ScreenImage(), area, LEGEND); }

    ScriptedWindow window{nullptr, QRect(50, 40, 40, 30)};
};

// Pixels 8 to 16 both ways around a marked area of 10 to 14. The two outer cells on each side stay
// blue although the red square covers (8,8), which shows that painting is clipped to the marked
// area.
const Rows PAINTED_10_10_5_5 = {
    "bbbbbbbbb", "bbbbbbbbb", "bbrreeebb", "bbrreeebb", "bbeeeeebb",
    "bbeeeeebb", "bbeeeeebb", "bbbbbbbbb", "bbbbbbbbb",
};

} // namespace

TEST_F(WindowPaintTest, DeviceContextDrawingShowsAtOnce) {
    EXPECT_EQ(Around(QRect(0, 0, 3, 2)), (Rows{"bbb", "bbb"}));
}

TEST_F(WindowPaintTest, InvalidateOnlyMarksAndTheNextPaintErasesAndRedrawsThatArea) {
    window.InvalidateRect(QRect(10, 10, 5, 5));
    EXPECT_EQ(window.paintRects.size(), 1u) << "painted before the event loop ran";
    // Inside the marked area, yet still blue: marking does not erase either.
    EXPECT_EQ(window.ScreenImage().pixel(12, 12), BLUE);

    ASSERT_TRUE(QTest::qWaitFor([this] { return window.paintRects.size() == 2; }));
    EXPECT_EQ(window.paintRects.back(), QRect(10, 10, 5, 5));
    EXPECT_EQ(Around(QRect(8, 8, 9, 9)), PAINTED_10_10_5_5);
}

TEST_F(WindowPaintTest, UpdateWindowPaintsTheMarkedAreaAtOnce) {
    window.UpdateWindow();
    EXPECT_EQ(window.paintRects.size(), 1u) << "painted with nothing marked";
    window.InvalidateRect(QRect(10, 10, 5, 5));
    window.UpdateWindow();
    ASSERT_EQ(window.paintRects.size(), 2u);
    EXPECT_EQ(Around(QRect(8, 8, 9, 9)), PAINTED_10_10_5_5);
    // Gives a paint still waiting in the event loop the chance to show up as a third entry.
    QTest::qWait(20);
    EXPECT_EQ(window.paintRects.size(), 2u) << "the same area painted twice";
}

TEST_F(WindowPaintTest, MarkedAreasAddUp) {
    window.InvalidateRect(QRect(0, 0, 2, 2));
    window.InvalidateRect(QRect(20, 20, 2, 2));
    window.InvalidateRect(QRect(35, 25, 10, 10)); // partly outside the window
    window.UpdateWindow();
    ASSERT_EQ(window.paintRects.size(), 2u);
    // The callback gets the rectangle around all three marks, cut to the window: from (0,0) to the
    // last pixel (39,29). The pixel checks below show that just the marked parts were redrawn.
    EXPECT_EQ(window.paintRects.back(), QRect(0, 0, 40, 30));
    EXPECT_EQ(Around(QRect(0, 0, 3, 3)), (Rows{"rrb", "rrb", "bbb"}));
    EXPECT_EQ(Around(QRect(19, 19, 4, 4)), (Rows{"bbbb", "beeb", "beeb", "bbbb"}));
    // The last row is y 29, x 34 to 39: one blue pixel before the mark that starts at x 35, then
    // five erased ones.
    EXPECT_EQ(Around(QRect(34, 24, 6, 6)).back(), "beeeee");
}

TEST_F(WindowPaintTest, DeviceContextTakenInsidePaintNeitherRecursesNorLoops) {
    // Draws at (30,0), outside the marked 5 x 5, through a second device context while the paint
    // is still running.
    window.paint = [this](Surface&, const QRect&) {
        platform::WindowDC dc = window.GetDC();
        dc.FillSolidRect(QRect(30, 0, 1, 1), Qt::red);
    };
    window.InvalidateRect(QRect(0, 0, 5, 5));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.paintRects.size() == 2; }));
    // A paint that marked the window again would keep adding entries during this wait.
    QTest::qWait(50);
    EXPECT_EQ(window.paintRects.size(), 2u);
    EXPECT_EQ(window.ScreenImage().pixel(30, 0), RED);
}

TEST_F(WindowPaintTest, ChildShowsItsParentWhereItDrawsNothing) {
    ScriptedWindow child(&window, QRect(10, 10, 10, 10));
    child.paint = [](Surface& dc, const QRect&) {
        dc.FillSolidRect(QRect(0, 0, 2, 2), Qt::red);
    };
    ASSERT_TRUE(QTest::qWaitFor([&child] { return !child.paintRects.empty(); }));

    // The child's own image stays transparent where it drew nothing; the grab below puts it over
    // the parent, where the child's (0,0) is the parent's (10,10).
    EXPECT_EQ(qAlpha(child.ScreenImage().pixel(5, 5)), 0);
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10), RED);
    EXPECT_EQ(shown.pixel(15, 15), BLUE);
}

TEST_F(WindowPaintTest, GrowingRepaintsTheWholeNewClientArea) {
    window.MoveWindow(QRect(60, 45, 50, 35));
    EXPECT_EQ(window.GetWindowRect(), QRect(60, 45, 50, 35));
    EXPECT_EQ(window.GetClientRect(), QRect(0, 0, 50, 35));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.paintRects.size() == 2; }));
    // The whole 50 x 35 is painted again, not just the strips gained at the right and the bottom.
    EXPECT_EQ(window.paintRects.back(), QRect(0, 0, 50, 35));
    EXPECT_EQ(window.ScreenImage().size(), QSize(50, 35));
}

TEST_F(WindowPaintTest, ChildMovesWithinItsParentsClientArea) {
    ScriptedWindow child(&window, QRect(10, 10, 10, 10));
    child.MoveWindow(QRect(5, 6, 10, 10));
    // The window rectangle is in screen coordinates: the parent's (50,40) plus (5,6). The geometry
    // stays relative to the parent.
    EXPECT_EQ(child.GetWindowRect(), QRect(55, 46, 10, 10));
    EXPECT_EQ(child.geometry(), QRect(5, 6, 10, 10));
}
