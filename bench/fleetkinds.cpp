/*
 * Builds lists of fleets that depend on a kind, a count and a seed. MakeFleets gives each game a
 * seed from GameSeed and a fresh generator, then picks a way by kind: a ready layout function, the
 * best of several uniform fleets, a placement rule from RuleOf handed to LayOutFleet, or a CBoard
 * that places its own ships. The order of FleetKind matters twice, since its value picks the name
 * in KindName and is mixed into every game's seed.
 */
#include "fleetkinds.h"

#include "fastrandom.h"
#include "fleetlayouts.h"
#include "seeded_host.h"
#include "shipshapes.h"
#include "uniformfleet.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// A central fleet is the one of this many uniform fleets whose decks stand
// where uniform decks stand least often.
constexpr int CENTRAL_CANDIDATES = 20;
// A spread fleet is the one of this many uniform fleets with the fewest
// pairs of ships two cells apart or closer.
constexpr int SPREAD_CANDIDATES = 20;
// How close a huddled one-decker keeps to a ship: within this many cells
// across or along the board.
constexpr int HUDDLE_REACH = 2;

// A fleet's score is the sum of the uniform deck density over its cells, so the lowest score marks
// the fleet that a shooter guided by that density would look for last.
CellSet CentralFleet(FastRandom& random) {
    const CellWeights uniform = UniformDeckDensity();
    CellSet best;
    double bestScore = 0.0;
    for (int candidate = 0; candidate < CENTRAL_CANDIDATES; ++candidate) {
        const CellSet fleet = UniformFleet(random);
        double score = 0.0;
        fleet.ForEach([&](int cell) { score += uniform[static_cast<std::size_t>(cell)]; });
        // The first candidate is taken whatever its score, because bestScore starts at 0 and no
        // sum of densities is below that. On a tie the earlier fleet stays.
        if (candidate == 0 || score < bestScore) {
            best = fleet;
            bestScore = score;
        }
    }
    return best;
}

// The larger of the column and row distances, so diagonal neighbours are 1 apart. On a board ten
// wide, cells 12 and 37 lie 5 columns and 2 rows apart, which gives 5.
int Chebyshev(int a, int b) {
    return std::max(std::abs(a % BOARD_SIZE - b % BOARD_SIZE),
                    std::abs(a / BOARD_SIZE - b / BOARD_SIZE));
}

// An empty set on either side gives false, so under the Huddle rule a one-decker is refused as
// long as nothing has been laid.
bool Near(CellSet decks, CellSet others, int reach) {
    bool near = false;
    decks.ForEach([&](int deck) {
        others.ForEach([&](int other) { near = near || Chebyshev(deck, other) <= reach; });
    });
    return near;
}

int ClosePairs(CellSet fleet) {
    std::vector<CellSet> ships;
    for (const ShipOnBoard& ship : ShipsOf(fleet)) {
        ships.push_back(ShipShapes::Get().At(ship.length, ship.lie, ship.anchor).decks);
    }
    int pairs = 0;
    for (std::size_t a = 0; a < ships.size(); ++a) {
        // Starting b after a counts each pair once and never measures a ship against itself.
        for (std::size_t b = a + 1; b < ships.size(); ++b) {
            pairs += Near(ships[a], ships[b], 2) ? 1 : 0;
        }
    }
    return pairs;
}

CellSet SpreadFleet(FastRandom& random) {
    CellSet best;
    int fewest = 0;
    for (int candidate = 0; candidate < SPREAD_CANDIDATES; ++candidate) {
        const CellSet fleet = UniformFleet(random);
        const int pairs = ClosePairs(fleet);
        if (candidate == 0 || pairs < fewest) {
            best = fleet;
            fewest = pairs;
        }
    }
    return best;
}

// Only the ends of a straight ship can stand in a corner, but testing all four corners against the
// deck set spares working out which way it lies.
bool HasCorner(const ShipPlace& place) {
    constexpr int LAST = BOARD_SIZE - 1;
    for (const int corner : {CellSet::IndexOf(0, 0), CellSet::IndexOf(LAST, 0),
                             CellSet::IndexOf(0, LAST), CellSet::IndexOf(LAST, LAST)}) {
        if (place.decks.Has(corner)) {
            return true;
        }
    }
    return false;
}

bool TouchesBorder(const ShipPlace& place) {
    bool touches = false;
    place.decks.ForEach([&](int deck) {
        const int col = deck % BOARD_SIZE;
        const int row = deck / BOARD_SIZE;
        touches = touches || col == 0 || row == 0 || col == BOARD_SIZE - 1 || row == BOARD_SIZE - 1;
    });
    return touches;
}

// The rules only accept or refuse a single place. Lengths a kind does not care about pass at once
// through the first half of the condition.
PlaceRule RuleOf(FleetKind kind) {
    switch (kind) {
    case FleetKind::Flat:
        return [](int, Lie lie, const ShipPlace&, CellSet) {
            return lie == Lie::Lying;
        };
    case FleetKind::TopHalf:
        return [](int, Lie, const ShipPlace& place, CellSet) {
            // The mask holds cells 0 to 49, the top five rows of a board ten wide; a place passes
            // if nothing is left outside it. A standing two-decker on 45 and 55 keeps 55 and is
            // refused.
            return place.decks.Without(CellSet::FromBits((CellSet::Bits{1} << 50) - 1)).Empty();
        };
    case FleetKind::Corners:
        return [](int length, Lie, const ShipPlace& place, CellSet) {
            return length < 3 || HasCorner(place);
        };
    case FleetKind::EdgeLong:
        return [](int length, Lie, const ShipPlace& place, CellSet) {
            return length < 2 || TouchesBorder(place);
        };
    case FleetKind::Huddle:
        return [](int length, Lie, const ShipPlace& place, CellSet laid) {
            return length > 1 || Near(place.decks, laid, HUDDLE_REACH);
        };
    default:
        return [](int, Lie, const ShipPlace&, CellSet) {
            return true;
        };
    }
}

CellSet BoardFleet(FleetKind kind, unsigned seed) {
    // The host is declared before the board that gets its address, so it is destroyed after it.
    testsupport::SeededBoardHost host(seed);
    CBoard board(&host);
    if (kind == FleetKind::Fill) {
        board.SetMode(BoardMode::OwnBoard);
        board.StartPlacing();
        board.FillFleetAtRandom();
    } else {
        board.PlaceComputerFleet();
    }
    return FleetOf(board);
}

} // namespace

// Names are found by position, so a new kind needs its name at the same place here as in the enum.
std::string_view KindName(FleetKind kind) {
    constexpr std::array<std::string_view, 12> NAMES{"uniform", "fill",     "computer", "edge",
                                                     "central", "hard",     "flat",     "top",
                                                     "corners", "edgelong", "spread",   "huddle"};
    return NAMES[static_cast<std::size_t>(kind)];
}

// For one run seed, game numbers below 7919 keep the sums of different uses apart: use 1, game 5
// adds 7924, and use 0 would need game 7924 to match. The generator's first output then scatters
// neighbouring sums.
std::uint64_t GameSeed(std::uint64_t runSeed, int use, int game) {
    FastRandom mix(runSeed * 1000003u + static_cast<std::uint64_t>(use) * 7919u +
                   static_cast<std::uint64_t>(game));
    return mix.Next();
}

// The count must not be negative, as it is cast to an unsigned size for the reserve.
std::vector<CellSet> MakeFleets(FleetKind kind, int count, std::uint64_t seed) {
    std::vector<CellSet> fleets;
    fleets.reserve(static_cast<std::size_t>(count));
    for (int game = 0; game < count; ++game) {
        const std::uint64_t gameSeed = GameSeed(seed, static_cast<int>(kind), game);
        // A new generator for each game keeps a fleet independent of how many numbers the earlier
        // ones drew, so rejections in one game do not shift the next.
        FastRandom random(gameSeed);
        switch (kind) {
        case FleetKind::Uniform:
            fleets.push_back(UniformFleet(random));
            break;
        case FleetKind::Fill:
        case FleetKind::Computer:
            fleets.push_back(BoardFleet(kind, static_cast<unsigned>(gameSeed)));
            break;
        case FleetKind::Edge:
            fleets.push_back(EdgeFleet(random));
            break;
        case FleetKind::Central:
            fleets.push_back(CentralFleet(random));
            break;
        case FleetKind::Hard:
            fleets.push_back(HardFleet(random));
            break;
        case FleetKind::Spread:
            fleets.push_back(SpreadFleet(random));
            break;
        case FleetKind::Flat:
        case FleetKind::TopHalf:
        case FleetKind::Corners:
        case FleetKind::EdgeLong:
        case FleetKind::Huddle:
            fleets.push_back(LayOutFleet(RuleOf(kind), random));
            break;
        }
    }
    return fleets;
}
