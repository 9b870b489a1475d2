#include "fleetkinds.h"

#include "fastrandom.h"
#include "fleethistory.h"
#include "fleetlayouts.h"
#include "shipshapes.h"

#include <array>

namespace {

// A central fleet is the one of this many uniform fleets whose decks stand
// where uniform decks stand least often.
constexpr int CENTRAL_CANDIDATES = 20;

class SeededHost : public IBoardHost {
public:
    explicit SeededHost(unsigned seed) : m_seed(seed) {}
    void Invalidate() override {}
    void InvalidateCells(const CellSpan&) override {}
    void UpdateWindow() override {}
    unsigned NextSeed() override { return m_seed; }

private:
    unsigned m_seed;
};

// Each ship uniformly over all its places on the board; the whole fleet is
// drawn again whenever a ship overlaps or touches an earlier one.
CellSet UniformFleet(FastRandom& random) {
    const ShipShapes& shapes = ShipShapes::Get();
    for (;;) {
        CellSet taken;
        CellSet decks;
        bool fits = true;
        for (int length = LONGEST_SHIP; length >= 1 && fits; --length) {
            for (int ship = 0; ship < FLEET_SHIPS_OF_LENGTH[length] && fits; ++ship) {
                const CellSet lying = shapes.Anchors(length, Lie::Lying);
                const CellSet upright = shapes.Anchors(length, Lie::Upright);
                const int pick = random.Below(lying.Count() + upright.Count());
                const ShipPlace& place =
                    pick < lying.Count()
                        ? shapes.At(length, Lie::Lying, lying.Nth(pick))
                        : shapes.At(length, Lie::Upright, upright.Nth(pick - lying.Count()));
                fits = (place.decks & taken).Empty();
                taken |= place.withRing;
                decks |= place.decks;
            }
        }
        if (fits) {
            return decks;
        }
    }
}

CellSet CentralFleet(FastRandom& random) {
    const CellWeights uniform = UniformDeckDensity();
    CellSet best;
    double bestScore = 0.0;
    for (int candidate = 0; candidate < CENTRAL_CANDIDATES; ++candidate) {
        const CellSet fleet = UniformFleet(random);
        double score = 0.0;
        fleet.ForEach([&](int cell) { score += uniform[static_cast<std::size_t>(cell)]; });
        if (candidate == 0 || score < bestScore) {
            best = fleet;
            bestScore = score;
        }
    }
    return best;
}

CellSet BoardFleet(FleetKind kind, unsigned seed) {
    SeededHost host(seed);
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

std::string_view KindName(FleetKind kind) {
    constexpr std::array<std::string_view, 6> NAMES{"uniform", "fill",    "computer",
                                                    "edge",    "central", "hard"};
    return NAMES[static_cast<std::size_t>(kind)];
}

std::uint64_t GameSeed(std::uint64_t runSeed, int use, int game) {
    FastRandom mix(runSeed * 1000003u + static_cast<std::uint64_t>(use) * 7919u +
                   static_cast<std::uint64_t>(game));
    return mix.Next();
}

std::vector<CellSet> MakeFleets(FleetKind kind, int count, std::uint64_t seed) {
    std::vector<CellSet> fleets;
    fleets.reserve(static_cast<std::size_t>(count));
    for (int game = 0; game < count; ++game) {
        const std::uint64_t gameSeed = GameSeed(seed, static_cast<int>(kind), game);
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
        }
    }
    return fleets;
}
