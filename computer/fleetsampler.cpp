/*
 * Draws random fleets that fit what has been seen of a sea and adds them up into deck weights per
 * cell. Each draw starts afresh, lays ships over the hits, then the ships left, and goes to a
 * callback when complete. Each choice multiplies the fleet's weight by the summed weights it was
 * made from, which undoes the bias of choosing step by step. Hits must come first, as the later
 * step looks only at cells not taken and knows nothing of hits.
 */
#include "fleetsampler.h"

#include "fleetlayouts.h"
#include "shipshapes.h"

#include <algorithm>
#include <vector>

namespace {

// The most places a ship can take over one cell: four lengths, two lies, up
// to four anchors each.
constexpr int MOST_COVERS = LONGEST_SHIP * 2 * LONGEST_SHIP;
// Fleets drawn on an unknown board to measure a prior's mass.
constexpr int MASS_DRAWS = 10000;
constexpr std::uint64_t MASS_SEED = 23;

struct Cover {
    ShipOnBoard ship;
    const ShipPlace* place;
    double weight;
};

struct Draw {
    CellSet taken; // decks placed and their rings, and the known water and sunk ships
    DrawnFleet fleet;
    std::array<int, LONGEST_SHIP + 1> left{};

    CellSet AllDecks() const {
        return fleet.decks[1] | fleet.decks[2] | fleet.decks[3] | fleet.decks[4];
    }
};

// Every place of an afloat ship over cell that agrees with the hits: it does
// not lie on taken cells, leaves a deck unhit, and has no hit in its ring.
int CoversOf(int cell, const Draw& draw, const SeenSea& sea, const ShipPrior& prior,
             Cover (&covers)[MOST_COVERS]) {
    const ShipShapes& shapes = ShipShapes::Get();
    const int col = cell % BOARD_SIZE;
    const int row = cell / BOARD_SIZE;
    int count = 0;
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        if (draw.left[length] == 0) {
            continue;
        }
        for (const Lie lie : {Lie::Lying, Lie::Upright}) {
            // back counts the decks left of or above the cell. For a lying three-decker over
            // column 1 the anchors tried are columns 1 and 0; the next, -1, is off the board, and
            // so are those after it.
            for (int back = 0; back < length; ++back) {
                const int anchorCol = lie == Lie::Lying ? col - back : col;
                const int anchorRow = lie == Lie::Lying ? row : row - back;
                if (anchorCol < 0 || anchorRow < 0) {
                    break;
                }
                const int anchor = CellSet::IndexOf(anchorCol, anchorRow);
                if (!shapes.Anchors(length, lie).Has(anchor)) {
                    continue;
                }
                const ShipPlace& place = shapes.At(length, lie, anchor);
                // An afloat ship has an unhit deck, which also keeps one-deckers off hits. A hit
                // in the ring would belong to another ship touching this one.
                if (!(place.decks & draw.taken).Empty() || place.decks.Without(sea.hits).Empty() ||
                    !(place.withRing.Without(place.decks) & sea.hits).Empty()) {
                    continue;
                }
                // Any of the ships left of this length may be the one here. With three
                // two-deckers, one over a hit gives 3 choices times 2 orders for the others, and
                // none over a hit gives 3 * 2 * 1 orders: 6 both ways, so fleets stay comparable.
                covers[count++] = {{length, lie, anchor},
                                   &place,
                                   draw.left[length] * prior.Weight(length, lie, anchor)};
            }
        }
    }
    return count;
}

void Put(Draw& draw, const ShipOnBoard& ship, const ShipPlace& place) {
    draw.taken |= place.withRing;
    draw.fleet.decks[static_cast<std::size_t>(ship.length)] |= place.decks;
    draw.fleet.ships[static_cast<std::size_t>(draw.fleet.shipCount++)] = ship;
    --draw.left[static_cast<std::size_t>(ship.length)];
}

// A ship over each hit not yet covered; false when some hit cannot be.
bool CoverHits(Draw& draw, const SeenSea& sea, const ShipPrior& prior, FastRandom& random) {
    Cover covers[MOST_COVERS];
    // Each round covers at least the first open hit, so the loop ends. One ship may cover several
    // hits, hence the set is worked out anew.
    for (CellSet open = sea.hits; !open.Empty(); open = sea.hits.Without(draw.AllDecks())) {
        const int count = CoversOf(open.First(), draw, sea, prior, covers);
        double total = 0.0;
        for (int i = 0; i < count; ++i) {
            total += covers[i].weight;
        }
        if (count == 0) {
            return false;
        }
        double pick = random.Unit() * total;
        int chosen = 0;
        // With weights 3 and 1, a pick of 3.5 passes the first and lands on the second. The bound
        // leaves rounding errors to the last cover.
        while (chosen + 1 < count && pick >= covers[chosen].weight) {
            pick -= covers[chosen].weight;
            ++chosen;
        }
        // A cover of weight 3 out of 4 comes up with chance 3/4; times 4 that makes 3, its own
        // weight.
        draw.fleet.weight *= total;
        Put(draw, covers[chosen].ship, *covers[chosen].place);
    }
    return true;
}

// The places open to a ship that weigh alike.
struct Bucket {
    Lie lie;
    CellSet anchors;
    double weight;
};

// One of the buckets' places in proportion to its weight; pick is below the
// buckets' total weight, and the last bucket takes what rounding leaves.
int PickAnchor(const Bucket* buckets, int count, double pick, Lie& lie) {
    // Say three places weigh 2 and four weigh 1, 10 in all. A pick of 5 gives 5 / 2, place 2 of
    // the first bucket counted from 0; a pick of 7 leaves 1 after the share of 6, place 1 of the
    // second.
    for (int i = 0; i < count; ++i) {
        const Bucket& bucket = buckets[i];
        const int places = bucket.anchors.Count();
        const double share = places * bucket.weight;
        if (pick < share || i == count - 1) {
            lie = bucket.lie;
            return bucket.anchors.Nth(std::min(static_cast<int>(pick / bucket.weight), places - 1));
        }
        pick -= share;
    }
    return -1;
}

// The ships left, longest first, each on an open place in proportion to its
// weight; false when one has none.
bool PlaceTheRest(Draw& draw, const ShipPrior& prior, FastRandom& random) {
    const ShipShapes& shapes = ShipShapes::Get();
    Bucket buckets[2 * ShipPrior::MOST_LEVELS];
    for (int length = LONGEST_SHIP; length >= 1; --length) {
        while (draw.left[static_cast<std::size_t>(length)] > 0) {
            const CellSet free = ~draw.taken;
            int count = 0;
            double total = 0.0;
            for (const Lie lie : {Lie::Lying, Lie::Upright}) {
                const CellSet anchors = shapes.FreeAnchors(length, lie, free);
                for (int level = 0; level < prior.Levels(length); ++level) {
                    const CellSet open = anchors & prior.AnchorsOfLevel(length, lie, level);
                    if (!open.Empty()) {
                        const double weight = prior.LevelWeight(length, level);
                        buckets[count++] = {lie, open, weight};
                        total += open.Count() * weight;
                    }
                }
            }
            if (count == 0) {
                return false;
            }
            Lie lie = Lie::Lying;
            const int anchor = PickAnchor(buckets, count, random.Unit() * total, lie);
            // No factor for the number of ships left: laying equal ships one after another already
            // counts their orders.
            draw.fleet.weight *= total;
            Put(draw, {length, lie, anchor}, shapes.At(length, lie, anchor));
        }
    }
    return true;
}

} // namespace

void DrawFleets(const SeenSea& sea, const FleetPrior& prior, int draws, FastRandom& random,
                const std::function<void(const DrawnFleet&)>& visit) {
    const CellSet known = sea.water | sea.sunk;
    std::vector<ShipOnBoard> whole = ShipsOf(sea.sunk);
    const std::size_t sunk = whole.size();
    for (int i = 0; i < draws; ++i) {
        Draw draw{known, {}, sea.afloat};
        if (!CoverHits(draw, sea, prior.places, random) ||
            !PlaceTheRest(draw, prior.places, random)) {
            // A failed draw hands out nothing but still counts as a fleet of weight 0 when a
            // caller divides by the number of draws.
            continue;
        }
        if (!prior.spacing.IsNone()) {
            // Cuts the list back to the sunk ships, dropping the fleet of an earlier draw.
            whole.resize(sunk);
            whole.insert(whole.end(), draw.fleet.ships.begin(),
                         draw.fleet.ships.begin() + draw.fleet.shipCount);
            // Spacing had no part in choosing the places, so it comes in as a factor on the
            // finished fleet, sunk ships included.
            draw.fleet.weight *= prior.spacing.FactorOf(whole);
        }
        visit(draw.fleet);
    }
}

DeckDensity EstimateDeckDensity(const SeenSea& sea, const FleetPrior& prior, int draws,
                                FastRandom& random) {
    DeckDensity density;
    DrawFleets(sea, prior, draws, random, [&](const DrawnFleet& fleet) {
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            CellWeights& byLength = density.byLength[static_cast<std::size_t>(length)];
            fleet.decks[static_cast<std::size_t>(length)].ForEach(
                [&](int cell) { byLength[static_cast<std::size_t>(cell)] += fleet.weight; });
        }
        // A cell's chance is its weight against this total: with fleets of weight 2 and 6, a cell
        // held only by the second gets 6 / 8.
        density.total += fleet.weight;
    });
    const CellSet unknown = sea.Unknown();
    unknown.ForEach([&](int cell) {
        const auto c = static_cast<std::size_t>(cell);
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            density.weight[c] += density.byLength[static_cast<std::size_t>(length)][c];
        }
    });
    return density;
}

DeckDensity EstimateDeckDensity(const SeenSea& sea, const ShipPrior& prior, int draws,
                                FastRandom& random) {
    return EstimateDeckDensity(sea, FleetPrior{prior, {}}, draws, random);
}

double PriorMass(const FleetPrior& prior) {
    SeenSea unknown;
    unknown.afloat = FLEET_SHIPS_OF_LENGTH;
    FastRandom random(MASS_SEED);
    // Divided by all draws, failed ones too, as FleetStyles does with its own totals, so the two
    // means can be compared.
    return EstimateDeckDensity(unknown, prior, MASS_DRAWS, random).total / MASS_DRAWS;
}
