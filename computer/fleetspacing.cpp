/*
 * Measures how near the ships of a fleet lie to one another and turns that into a weight for the
 * fleet. A table built on first use holds, for each place of a ship, the cells within reach of it;
 * two ships are close when the decks of one meet the reach of the other. The counts of close ships
 * then go into an exponential.
 */
#include "fleetspacing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// How far apart two ships may be to count as close, in cells across or along.
constexpr int CLOSE_REACH = 2;
constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;

// Per place, the cells within the reach of its decks.
class Reaches {
public:
    static const Reaches& Get() {
        static const Reaches reaches;
        return reaches;
    }
    CellSet Of(const ShipOnBoard& ship) const {
        return m_reach[static_cast<std::size_t>(ship.length)][static_cast<std::size_t>(ship.lie)]
                      [static_cast<std::size_t>(ship.anchor)];
    }

private:
    Reaches() {
        const ShipShapes& shapes = ShipShapes::Get();
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            for (const Lie lie : {Lie::Lying, Lie::Upright}) {
                shapes.Anchors(length, lie).ForEach([&](int anchor) {
                    CellSet reach;
                    shapes.At(length, lie, anchor).decks.ForEach([&](int deck) {
                        const int col = deck % BOARD_SIZE;
                        const int row = deck / BOARD_SIZE;
                        // Clamped to the board: a deck in the top-left corner reaches columns and
                        // rows 0 to 2, 9 cells, against 25 far from the edges.
                        for (int r = std::max(row - CLOSE_REACH, 0);
                             r <= std::min(row + CLOSE_REACH, BOARD_SIZE - 1); ++r) {
                            for (int c = std::max(col - CLOSE_REACH, 0);
                                 c <= std::min(col + CLOSE_REACH, BOARD_SIZE - 1); ++c) {
                                reach.Add(c, r);
                            }
                        }
                    });
                    m_reach[static_cast<std::size_t>(length)][static_cast<std::size_t>(lie)]
                           [static_cast<std::size_t>(anchor)] = reach;
                });
            }
        }
    }

    std::array<std::array<std::array<CellSet, CELLS>, 2>, LONGEST_SHIP + 1> m_reach{};
};

} // namespace

FleetCloseness ClosenessOf(std::span<const ShipOnBoard> ships) {
    const ShipShapes& shapes = ShipShapes::Get();
    const Reaches& reaches = Reaches::Get();
    // Gathered before the count, as a one-decker may stand ahead of the long ships in the list.
    CellSet longDecks;
    for (const ShipOnBoard& ship : ships) {
        if (ship.length > 1) {
            longDecks |= shapes.At(ship.length, ship.lie, ship.anchor).decks;
        }
    }
    FleetCloseness closeness;
    for (std::size_t a = 0; a < ships.size(); ++a) {
        const CellSet reach = reaches.Of(ships[a]);
        if (ships[a].length == 1) {
            // Adds one at most, however many long ships are near.
            closeness.huddled += (reach & longDecks).Empty() ? 0 : 1;
            continue;
        }
        // Starting after a takes each pair once; reach works both ways, so the order of the two
        // does not matter.
        for (std::size_t b = a + 1; b < ships.size(); ++b) {
            if (ships[b].length > 1) {
                const CellSet decks =
                    shapes.At(ships[b].length, ships[b].lie, ships[b].anchor).decks;
                closeness.closePairs += (reach & decks).Empty() ? 0 : 1;
            }
        }
    }
    return closeness;
}

double SpacingHabit::FactorOf(std::span<const ShipOnBoard> ships) const {
    if (IsNone()) {
        return 1.0;
    }
    const FleetCloseness closeness = ClosenessOf(ships);
    // With a pairWeight of -0.5 and a huddleWeight of 0.2, two close pairs and one huddled ship
    // give exp(-0.8), about 0.45. A negative weight makes closeness count against a fleet, a
    // positive one in its favour.
    return std::exp(pairWeight * closeness.closePairs + huddleWeight * closeness.huddled);
}
