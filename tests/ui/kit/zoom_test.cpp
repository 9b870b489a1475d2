// The rules of the zoom steps and of mapping the layout's pixels onto the
// window system's.
#include "zoom.h"

#include <gtest/gtest.h>

namespace {

const QSize WINDOW(483, 335);

TEST(ZoomRulesTest, StepsGoAsFarAsTheAreaHolds) {
    struct Case {
        QSize area;
        double largest;
    };
    // Three times 483 x 335 is 1449 x 1005, which just fits; one pixel less in width falls back to
    // 2. At 1.5 the window needs 725 x 503, so 800 x 400 is too low. An area too small even for 1
    // still gives 1.
    for (const Case& c :
         {Case{QSize(1024, 738), 2}, Case{QSize(1449, 1005), 3}, Case{QSize(1448, 1005), 2},
          Case{QSize(725, 503), 1.5}, Case{QSize(800, 400), 1}, Case{QSize(300, 200), 1}}) {
        EXPECT_EQ(platform::LargestZoomFitting(WINDOW, c.area), c.largest)
            << c.area.width() << "x" << c.area.height();
    }
    const QSize area(1024, 738);
    EXPECT_EQ(platform::ZoomIn(1, WINDOW, area), 1.5);
    EXPECT_EQ(platform::ZoomIn(1.5, WINDOW, area), 2);
    EXPECT_EQ(platform::ZoomIn(2, WINDOW, area), 2) << "3 does not fit";
    EXPECT_EQ(platform::ZoomOut(3), 2);
    EXPECT_EQ(platform::ZoomOut(1.5), 1);
    EXPECT_EQ(platform::ZoomOut(1), 1);
    // A value that is not a step gives 1, even 2.5, which lies between two steps.
    for (const double broken : {0.0, -2.0, 2.5, 40.0}) {
        EXPECT_EQ(platform::ZoomStepOf(broken), 1) << broken;
    }
    EXPECT_EQ(platform::ZoomStepOf(1.5), 1.5);
}

TEST(ZoomRulesTest, RectanglesThatMeetStillMeetAndPointsFindTheirPixel) {
    // The row letters and the board beside them at 1.5: 22.5 rounds.
    const QRect letters = platform::ZoomedRect(QRect(10, 100, 15, 200), 1.5);
    const QRect board = platform::ZoomedRect(QRect(25, 100, 200, 200), 1.5);
    // The shared edge at x 25 becomes 37.5 and rounds to 38 for both, leaving neither a gap nor an
    // overlap.
    EXPECT_EQ(letters.right() + 1, board.left());
    EXPECT_EQ(board, QRect(38, 150, 300, 300));
    EXPECT_EQ(platform::ZoomedSize(WINDOW, 1.5), QSize(725, 503));
    EXPECT_EQ(platform::LayoutSize(QSize(725, 503), 1.5), WINDOW);
    // Points round down: 59.9 / 3 is still pixel 19, and -0.5 becomes -1, where cutting towards
    // zero would put it inside the window.
    EXPECT_EQ(platform::LayoutPoint(QPointF(59.9, 60), 3), QPoint(19, 20));
    EXPECT_EQ(platform::LayoutPoint(QPointF(-1, 0), 2), QPoint(-1, 0)) << "left of the window";
}

} // namespace
