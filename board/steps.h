// The four straight steps from a cell to its neighbour, by which shot
// resolution and the computer walk along a ship's row or column.
#pragma once

struct Step {
    int col;
    int row;
};

constexpr Step STEP_RIGHT{1, 0};
constexpr Step STEP_LEFT{-1, 0};
constexpr Step STEP_DOWN{0, 1};
constexpr Step STEP_UP{0, -1};
// All four, in the order every walk tries them.
constexpr Step STRAIGHT_STEPS[] = {STEP_RIGHT, STEP_LEFT, STEP_DOWN, STEP_UP};
