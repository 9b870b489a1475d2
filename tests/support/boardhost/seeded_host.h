// A board's host without a window, for tests and benchmarks: repaints go
// nowhere and every random fleet comes from the seed set now, so the same
// seed lays the same fleet again.
#pragma once

#include "board.h"

namespace testsupport {

class SeededBoardHost : public IBoardHost {
public:
    explicit SeededBoardHost(unsigned first = 0) : seed(first) {}
    void Invalidate() override {}
    void InvalidateCells(const CellSpan&) override {}
    void UpdateWindow() override {}
    unsigned NextSeed() override { return seed; }

    unsigned seed;
};

} // namespace testsupport
