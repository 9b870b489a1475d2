#include "commonlayouts.h"

#include "fleetlayouts.h"
#include "uniformfleet.h"

#include <cmath>

namespace {

// Ships of this length and longer are the long ones that start from corners.
constexpr int CORNER_SHIP = 3;
constexpr int LAST = BOARD_SIZE - 1;
constexpr int HALF = BOARD_SIZE / 2;
// How strongly a hiding player leans, per deck and per deck of a uniform
// fleet more on the cell: a cell where uniform decks stand a tenth of a deck
// less often (the second ring against the border) weighs 2.5 times more.
// About the lean of the least likely of twenty uniform fleets.
constexpr double HIDING_LEAN = 9.3;

bool HoldsACorner(CellSet decks) {
    for (const int corner : {CellSet::IndexOf(0, 0), CellSet::IndexOf(LAST, 0),
                             CellSet::IndexOf(0, LAST), CellSet::IndexOf(LAST, LAST)}) {
        if (decks.Has(corner)) {
            return true;
        }
    }
    return false;
}

// Whether every deck lies within the columns and rows given, both ends kept.
bool Within(CellSet decks, int firstCol, int lastCol, int firstRow, int lastRow) {
    bool within = true;
    decks.ForEach([&](int cell) {
        const int col = cell % BOARD_SIZE;
        const int row = cell / BOARD_SIZE;
        within = within && col >= firstCol && col <= lastCol && row >= firstRow && row <= lastRow;
    });
    return within;
}

} // namespace

bool KeepsLayout(CommonLayout layout, int length, Lie lie, int anchor) {
    const ShipPlace& place = ShipShapes::Get().At(length, lie, anchor);
    switch (layout) {
    case CommonLayout::Edge:
        return KeepsEdgeLayout(length, lie, place);
    case CommonLayout::AllLying:
        return length == 1 || lie == Lie::Lying;
    case CommonLayout::AllUpright:
        return length == 1 || lie == Lie::Upright;
    case CommonLayout::LongFromCorners:
        return length < CORNER_SHIP || HoldsACorner(place.decks);
    case CommonLayout::TopHalf:
        return Within(place.decks, 0, LAST, 0, HALF - 1);
    case CommonLayout::BottomHalf:
        return Within(place.decks, 0, LAST, HALF, LAST);
    case CommonLayout::LeftHalf:
        return Within(place.decks, 0, HALF - 1, 0, LAST);
    case CommonLayout::RightHalf:
        return Within(place.decks, HALF, LAST, 0, LAST);
    }
    return false;
}

bool KeepsLayout(CommonLayout layout, CellSet fleet) {
    for (const ShipOnBoard& ship : ShipsOf(fleet)) {
        if (!KeepsLayout(layout, ship.length, ship.lie, ship.anchor)) {
            return false;
        }
    }
    return true;
}

double HiddenFromTheHuntWeight(int length, Lie lie, int anchor) {
    static const CellWeights uniform = UniformDeckDensity();
    double decks = 0.0;
    ShipShapes::Get().At(length, lie, anchor).decks.ForEach([&](int cell) {
        decks += uniform[static_cast<std::size_t>(cell)];
    });
    return std::exp(-HIDING_LEAN * decks);
}
