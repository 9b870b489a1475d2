// Where a dragged window lands, on a 1024 x 768 screen with and without a
// panel: the edges snap to the area a window manager leaves free.
#include "snapping.h"

#include "case_name.h"

#include <gtest/gtest.h>

namespace {

struct SnapCase {
    const char* name;
    QRect area;
    QPoint moved; // the window's top-left after the drag, before snapping
    QPoint landed;
};

class SnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, EdgesNearTheAreasEdgesLieOnThem) {
    const SnapCase& c = GetParam();
    const QRect window(c.moved, QSize(483, 335));
    EXPECT_EQ(SnapToArea(window, c.area), QRect(c.landed, QSize(483, 335)));
}

const QRect SCREEN(0, 0, 1024, 768);
const QRect PANEL_BELOW(0, 0, 1024, 738); // a 30-pixel panel at the bottom
const QRect PANEL_ABOVE(0, 24, 1024, 744);
const QRect PANEL_LEFT(48, 0, 976, 768);

INSTANTIATE_TEST_SUITE_P(
    Areas, SnapTest,
    testing::Values(SnapCase{"free", SCREEN, {150, 140}, {150, 140}},
                    SnapCase{"screen_bottom", SCREEN, {100, 768 - 335 - 9}, {100, 433}},
                    SnapCase{"screen_right", SCREEN, {1024 - 483 + 10, 100}, {541, 100}},
                    SnapCase{"screen_right_beyond", SCREEN, {1024 - 483 + 11, 100}, {552, 100}},
                    SnapCase{"screen_top_left", SCREEN, {-10, 7}, {0, 0}},
                    SnapCase{"above_a_bottom_panel", PANEL_BELOW, {100, 738 - 335 + 8}, {100, 403}},
                    SnapCase{"into_a_bottom_panel", PANEL_BELOW, {100, 738 - 335 - 10}, {100, 403}},
                    SnapCase{
                        "far_into_a_bottom_panel", PANEL_BELOW, {100, 738 - 335 + 11}, {100, 414}},
                    SnapCase{"below_a_top_panel", PANEL_ABOVE, {300, 30}, {300, 24}},
                    SnapCase{"beside_a_left_panel", PANEL_LEFT, {40, 300}, {48, 300}},
                    SnapCase{"left_wins_over_right", QRect(0, 0, 490, 768), {5, 100}, {0, 100}}),
    CaseName());

} // namespace
