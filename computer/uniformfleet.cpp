/*
 * Estimates by sampling how often the ships of a random fleet cover each cell and stand on each
 * place. The first call of any function here draws all the fleets, adds up their weights by cell
 * and by place and divides by the total weight; later calls read the kept result.
 */
#include "uniformfleet.h"

namespace {

constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;
constexpr int UNIFORM_DRAWS = 60000;
constexpr std::uint64_t UNIFORM_SEED = 19;

struct UniformShares {
    ShipsByLength decks{};
    std::array<std::array<CellWeights, 2>, LONGEST_SHIP + 1> places{};
};

const UniformShares& Shares() {
    static const UniformShares shares = [] {
        FastRandom random(UNIFORM_SEED);
        SeenSea open;
        // A SeenSea starts with no ship afloat, so the full fleet must be set before drawing.
        open.afloat = FLEET_SHIPS_OF_LENGTH;
        UniformShares drawn;
        double total = 0.0;
        DrawFleets(
            open, {ShipPrior::Uniform(), {}}, UNIFORM_DRAWS, random, [&](const DrawnFleet& fleet) {
                for (int length = 1; length <= LONGEST_SHIP; ++length) {
                    fleet.decks[static_cast<std::size_t>(length)].ForEach([&](int cell) {
                        drawn.decks[static_cast<std::size_t>(length)]
                                   [static_cast<std::size_t>(cell)] += fleet.weight;
                    });
                }
                for (int ship = 0; ship < fleet.shipCount; ++ship) {
                    const ShipOnBoard& placed = fleet.ships[static_cast<std::size_t>(ship)];
                    drawn.places[static_cast<std::size_t>(placed.length)][static_cast<std::size_t>(
                        placed.lie)][static_cast<std::size_t>(placed.anchor)] += fleet.weight;
                }
                // The total takes the same weight as the cells and places, which makes each share
                // a weighted average: of two fleets weighing 1 and 3, a cell covered only by the
                // second gets 3/4.
                total += fleet.weight;
            });
        for (auto& ofLength : drawn.decks) {
            for (double& share : ofLength) {
                share /= total;
            }
        }
        for (auto& ofLength : drawn.places) {
            for (auto& ofLie : ofLength) {
                for (double& share : ofLie) {
                    share /= total;
                }
            }
        }
        return drawn;
    }();
    return shares;
}

} // namespace

const ShipsByLength& UniformShipDensity() {
    return Shares().decks;
}

// Ships never share a cell, so the shares of the lengths can simply be added. The entry for length
// 0 stays at zero and adds nothing.
CellWeights UniformDeckDensity() {
    CellWeights all{};
    for (const CellWeights& ofLength : UniformShipDensity()) {
        for (int cell = 0; cell < CELLS; ++cell) {
            all[static_cast<std::size_t>(cell)] += ofLength[static_cast<std::size_t>(cell)];
        }
    }
    return all;
}

// A place that no drawn fleet used has the share 0, which a caller must allow for before dividing
// by it or taking its logarithm.
double UniformPlaceShare(int length, Lie lie, int anchor) {
    return Shares().places[static_cast<std::size_t>(length)][static_cast<std::size_t>(lie)]
                          [static_cast<std::size_t>(anchor)];
}
