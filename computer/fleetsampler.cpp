#include "fleetsampler.h"

#include "shipshapes.h"

#include <algorithm>

namespace {

// The most places a ship can take over one cell: four lengths, two lies, up
// to four anchors each.
constexpr int MOST_COVERS = LONGEST_SHIP * 2 * LONGEST_SHIP;

struct Cover {
    int length;
    const ShipPlace* place;
    double weight;
};

struct Draw {
    CellSet taken; // decks placed and their rings, and the known water and sunk ships
    std::array<CellSet, LONGEST_SHIP + 1> decks{}; // by length
    std::array<int, LONGEST_SHIP + 1> left{};
    double weight = 1.0;

    CellSet AllDecks() const { return decks[1] | decks[2] | decks[3] | decks[4]; }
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
                if (!(place.decks & draw.taken).Empty() || place.decks.Without(sea.hits).Empty() ||
                    !(place.withRing.Without(place.decks) & sea.hits).Empty()) {
                    continue;
                }
                covers[count++] = {length, &place,
                                   draw.left[length] * prior.Weight(length, lie, anchor)};
            }
        }
    }
    return count;
}

void Put(Draw& draw, int length, const ShipPlace& place) {
    draw.taken |= place.withRing;
    draw.decks[static_cast<std::size_t>(length)] |= place.decks;
    --draw.left[static_cast<std::size_t>(length)];
}

// A ship over each hit not yet covered; false when some hit cannot be.
bool CoverHits(Draw& draw, const SeenSea& sea, const ShipPrior& prior, FastRandom& random) {
    Cover covers[MOST_COVERS];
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
        while (chosen + 1 < count && pick >= covers[chosen].weight) {
            pick -= covers[chosen].weight;
            ++chosen;
        }
        draw.weight *= total;
        Put(draw, covers[chosen].length, *covers[chosen].place);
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
                for (int level = 0; level < prior.Levels(); ++level) {
                    const CellSet open = anchors & prior.AnchorsOfLevel(length, lie, level);
                    if (!open.Empty()) {
                        buckets[count++] = {lie, open, prior.LevelWeight(level)};
                        total += open.Count() * prior.LevelWeight(level);
                    }
                }
            }
            if (count == 0) {
                return false;
            }
            Lie lie = Lie::Lying;
            const int anchor = PickAnchor(buckets, count, random.Unit() * total, lie);
            draw.weight *= total;
            Put(draw, length, shapes.At(length, lie, anchor));
        }
    }
    return true;
}

} // namespace

DeckDensity EstimateDeckDensity(const SeenSea& sea, const ShipPrior& prior, int draws,
                                FastRandom& random) {
    DeckDensity density;
    const CellSet known = sea.water | sea.sunk;
    for (int i = 0; i < draws; ++i) {
        Draw draw{known, {}, sea.afloat};
        if (!CoverHits(draw, sea, prior, random) || !PlaceTheRest(draw, prior, random)) {
            continue;
        }
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            CellWeights& byLength = density.byLength[static_cast<std::size_t>(length)];
            draw.decks[static_cast<std::size_t>(length)].ForEach(
                [&](int cell) { byLength[static_cast<std::size_t>(cell)] += draw.weight; });
        }
        density.total += draw.weight;
    }
    const CellSet unknown = sea.Unknown();
    unknown.ForEach([&](int cell) {
        const auto c = static_cast<std::size_t>(cell);
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            density.weight[c] += density.byLength[static_cast<std::size_t>(length)][c];
        }
    });
    return density;
}
