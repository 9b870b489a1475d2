// The pieces of the fleet searches: sets of cells, the places of ships, whole
// fleets, the estimate of where decks stand (against every agreeing fleet
// counted one by one), the ways of laying out a fleet weighed by what sank,
// and the history file of a player's fleets.
#include "case_name.h"
#include "fleethistory.h"
#include "fleetlayouts.h"
#include "fleetsampler.h"
#include "fleetstyles.h"
#include "seadrawing.h"
#include "uniformfleet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(CellSet, NthAndFreeAnchorsAgreeWithACellByCellWalk) {
    FastRandom random(1);
    for (int round = 0; round < 200; ++round) {
        CellSet cells;
        for (int cell = 0; cell < 100; ++cell) {
            // Leaves a cell out when the draw is 0, so about two in three stay. A given
            // four-decker place is then free about one time in five (16 of 81), which gives both
            // free and blocked anchors to compare.
            if (random.Below(3) != 0) {
                cells.Add(cell);
            }
        }
        std::vector<int> walked;
        for (int cell = 0; cell < 100; ++cell) {
            if (cells.Has(cell)) {
                walked.push_back(cell);
            }
        }
        ASSERT_EQ(cells.Count(), static_cast<int>(walked.size()));
        for (int n = 0; n < cells.Count(); ++n) {
            // Nth counts from 0 in ascending order of cells, the same order as the walk.
            ASSERT_EQ(cells.Nth(n), walked[static_cast<std::size_t>(n)]) << n;
        }
        const ShipShapes& shapes = ShipShapes::Get();
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            for (const Lie lie : {Lie::Lying, Lie::Upright}) {
                CellSet expected;
                shapes.Anchors(length, lie).ForEach([&](int anchor) {
                    // A place is free when no deck lies outside cells. The set therefore names the
                    // cells a ship may use, not those it must avoid, and the ring plays no part.
                    if (shapes.At(length, lie, anchor).decks.Without(cells).Empty()) {
                        expected.Add(anchor);
                    }
                });
                EXPECT_EQ(shapes.FreeAnchors(length, lie, cells), expected) << length;
            }
        }
    }
}

TEST(ShipShapes, CountEveryPlaceOnceWithItsRingCutAtTheEdge) {
    const ShipShapes& shapes = ShipShapes::Get();
    EXPECT_EQ(shapes.Anchors(1, Lie::Lying).Count(), 100);
    // A one-decker looks the same both ways, so it counts as lying only; otherwise each of its
    // places would be counted twice.
    EXPECT_EQ(shapes.Anchors(1, Lie::Upright).Count(), 0);
    // A lying four-decker can start in columns 0 to 6 of each row: 7 times 10 is 70.
    EXPECT_EQ(shapes.Anchors(4, Lie::Lying).Count(), 70);
    EXPECT_EQ(shapes.Anchors(4, Lie::Upright).Count(), 70);
    const ShipPlace& corner = shapes.At(4, Lie::Upright, CellSet::IndexOf(9, 6));
    // The anchor is the topmost deck of an upright ship, so from row 6 it reaches down to row 9.
    EXPECT_EQ(corner.decks, FromRows({"", "", "", "", "", "", ".........#", ".........#",
                                      ".........#", ".........#"}));
    // The ring counts the decks as well: columns 8 and 9 by rows 5 to 9 make 10 cells, where the
    // same ship in the open sea would take 3 by 6, or 18.
    EXPECT_EQ(corner.withRing.Count(), 10);
}

struct FleetCase {
    const char* name;
    std::vector<std::string> rows;
    bool whole;
};

// A count of decks alone would not sort these out: CornersTouch and FiveInALine have the right
// twenty decks, but one sets a one-decker at the corner of a two-decker and the other joins five
// decks in a row. The remaining broken fleets have 21, 19 and 24 decks.
const FleetCase FLEETS[] = {
    {"Whole", {"####.#.#.#", "", "###.###", "", "##.##.##", "", "#"}, true},
    {"Upright",
     {"#.#.#.#.#.", "#.#.#.#.#.", "#.#.#.....", "#.........", "", "#", "#", "", "#.#.#.#"},
     true},
    {"CornersTouch", {"####.#.#.#", "", "###.###", "", "##.##.##", "........#"}, false},
    {"Bent", {"####.#.#.#", "", "###.###", "", "##.##.##", ".......#", "#"}, false},
    {"FiveInALine", {"#####.#.#", "", "###.###", "", "##.##.##", "", "#"}, false},
    {"ADeckShort", {"####.#.#.#", "", "###.###", "", "##.##.#", "", "#"}, false},
    {"TwoFourDeckers", {"####.####", "", "###.###", "", "##.##.##", "", "#.#.#.#"}, false},
};

class Fleet : public testing::TestWithParam<FleetCase> {};

TEST_P(Fleet, IsWholeOnlyWithTheTenShipsApart) {
    EXPECT_EQ(IsWholeFleet(FromRows(GetParam().rows)), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Fleet, testing::ValuesIn(FLEETS), CaseName());

TEST(FleetLayouts, LayWholeFleetsThatABoardTakesShipByShip) {
    FastRandom random(4);
    for (int round = 0; round < 100; ++round) {
        // Even rounds check the edge layout, with its extra rules below, and odd rounds the other
        // one.
        const bool edge = round % 2 == 0;
        const CellSet fleet = edge ? EdgeFleet(random) : HardFleet(random);
        ASSERT_TRUE(IsWholeFleet(fleet)) << round;
        for (const ShipOnBoard& ship : ShipsOf(fleet)) {
            // Cells are numbered row by row, so anchor 69 is column 9 of row 6.
            const int col = ship.anchor % BOARD_SIZE;
            const int row = ship.anchor / BOARD_SIZE;
            // In the edge layout longer ships lie along the border, not merely touch it with an
            // end: lying ones in row 0 or 9, upright ones in column 0 or 9.
            if (edge && ship.length > 1) {
                EXPECT_TRUE(ship.lie == Lie::Lying ? row == 0 || row == 9 : col == 0 || col == 9);
            }
            if (edge && ship.length == 1) {
                EXPECT_TRUE(col > 0 && col < 9 && row > 0 && row < 9);
            }
        }
        CBoard board;
        PlaceFleet(board, fleet);
        // Reading the same cells back shows that the board took each ship where the layout put it.
        EXPECT_EQ(FleetOf(board), fleet);
    }
}

// A position small enough to count every agreeing fleet: all water but a
// few open cells, a few ships afloat.
struct DensityCase {
    const char* name;
    std::vector<std::string> rows; // '.' unknown, 'x' hit, anything else water
    // Indexed by ship length, with index 0 unused: {0, 1, 1, 0, 0} is one one-decker and one
    // two-decker.
    std::array<int, LONGEST_SHIP + 1> afloat;
    bool weighted; // a prior that favours some places over others
};

// Keep each case to one or two ships afloat, since CountedDensity enumerates no more than pairs.
// Rows and columns left out of a drawing are water.
const DensityCase DENSITIES[] = {
    {"OneDeckerAndTwoDecker", {".....", "....."}, {0, 1, 1, 0, 0}, false},
    {"AHitOfAThreeOrATwo", {"....", ".x..", "...."}, {0, 0, 1, 1, 0}, false},
    {"TwoTwoDeckersInAnL", {"......", ".", ".", "."}, {0, 0, 2, 0, 0}, false},
    {"WeightedPlaces", {".....", ".x...", "....."}, {0, 1, 1, 0, 0}, true},
};

class Density : public testing::TestWithParam<DensityCase> {};

// Every agreeing fleet of up to two ships, counted one by one with its weight.
CellWeights CountedDensity(const SeenSea& sea, const ShipPrior& prior) {
    struct Place {
        int length;
        const ShipPlace* place;
        double weight;
    };
    const ShipShapes& shapes = ShipShapes::Get();
    std::vector<int> ships;
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        // Turns counts into a list with one entry per ship: {0, 1, 1, 0, 0} becomes lengths 1 and
        // 2, and {0, 0, 2, 0, 0} becomes 2 and 2.
        ships.insert(ships.end(), static_cast<std::size_t>(sea.afloat[length]), length);
    }
    std::vector<std::vector<Place>> places(ships.size());
    const CellSet allowed = sea.Unknown() | sea.hits;
    for (std::size_t i = 0; i < ships.size(); ++i) {
        for (const Lie lie : {Lie::Lying, Lie::Upright}) {
            shapes.Anchors(ships[i], lie).ForEach([&](int anchor) {
                const ShipPlace& place = shapes.At(ships[i], lie, anchor);
                // A ship may stand on unknown or hit cells only, and at least one deck must be
                // unhit: with all decks hit it would have sunk and not be afloat.
                if (place.decks.Without(allowed).Empty() &&
                    !place.decks.Without(sea.hits).Empty()) {
                    places[i].push_back({ships[i], &place, prior.Weight(ships[i], lie, anchor)});
                }
            });
        }
    }
    CellWeights density{};
    const auto count = [&](const std::vector<const Place*>& fleet) {
        CellSet decks;
        double weight = 1.0;
        for (const Place* a : fleet) {
            for (const Place* b : fleet) {
                // Tests each pair both ways. withRing includes the decks, so this drops fleets
                // whose ships overlap as well as those that touch, even at a corner. Two equal
                // ships on one place are different pointers and fall out here by overlap.
                if (a != b && !(a->place->decks & b->place->withRing).Empty()) {
                    return;
                }
            }
            decks |= a->place->decks;
            weight *= a->weight;
        }
        // Each hit must belong to some ship of the fleet, or the fleet does not agree with what
        // was seen.
        if (!sea.hits.Without(decks).Empty()) {
            return;
        }
        // Only unhit decks gain weight, so cells already hit stay at 0.
        decks.Without(sea.hits).ForEach([&](int cell) { density[cell] += weight; });
    };
    if (ships.size() == 1) {
        for (const Place& a : places[0]) {
            count({&a});
        }
    } else {
        // With two ships of one length each fleet comes up twice, as a and b and as b and a. That
        // doubles all weights alike, and Shares cancels it.
        for (const Place& a : places[0]) {
            for (const Place& b : places[1]) {
                count({&a, &b});
            }
        }
    }
    return density;
}

// Scales weights to add up to 1, so that sums from drawn fleets and from counted ones can be
// compared whatever their scale. The total must not be 0.
CellWeights Shares(const CellWeights& weights) {
    double total = 0.0;
    for (const double weight : weights) {
        total += weight;
    }
    CellWeights shares{};
    for (std::size_t cell = 0; cell < shares.size(); ++cell) {
        shares[cell] = weights[cell] / total;
    }
    return shares;
}

TEST_P(Density, AgreesWithEveryFleetCountedOneByOne) {
    const DensityCase& c = GetParam();
    SeenSea sea;
    sea.hits = FromRows(c.rows, 'x');
    // Whatever is neither open nor hit becomes water, including the cells the drawing does not
    // reach.
    sea.water = ~(FromRows(c.rows, '.') | sea.hits);
    sea.afloat = c.afloat;
    const ShipPrior prior = c.weighted
                                ? ShipPrior::FromWeights([](int length, Lie lie, int anchor) {
                                      // An uneven prior that depends on lie, place and length: a
                                      // lying ship at anchor 11 weighs 1 + 2 = 3, an upright
                                      // two-decker 4 / 2 = 2.
                                      return lie == Lie::Lying ? 1.0 + anchor % 3 : 4.0 / length;
                                  })
                                : ShipPrior::Uniform();
    FastRandom random(9);
    const CellWeights drawn = Shares(EstimateDeckDensity(sea, prior, 40000, random).weight);
    const CellWeights counted = Shares(CountedDensity(sea, prior));
    for (int cell = 0; cell < 100; ++cell) {
        EXPECT_NEAR(drawn[cell], counted[cell], 0.01) << "cell " << cell % 10 << "," << cell / 10;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, Density, testing::ValuesIn(DENSITIES), CaseName());

TEST(Density, OfAUniformFleetSpreadsTwentyDecksAndFavoursTheEdges) {
    const CellWeights uniform = UniformDeckDensity();
    double total = 0.0;
    for (const double share : uniform) {
        total += share;
    }
    // Each cell holds the expected number of decks on it, so the cells add up to the whole fleet
    // and not to 1.
    EXPECT_NEAR(total, FLEET_DECKS, 1e-9);
    // A ship on the border has its ring cut off and leaves more room for the others, so more
    // fleets have one there.
    EXPECT_GT(uniform[CellSet::IndexOf(0, 4)], uniform[CellSet::IndexOf(4, 4)] * 1.2);
}

CellWeights UniformChances(const SeenSea& sea) {
    FastRandom random(4);
    const DeckDensity density = EstimateDeckDensity(sea, ShipPrior::Uniform(), 40000, random);
    CellWeights chances{};
    for (std::size_t cell = 0; cell < chances.size(); ++cell) {
        // Dividing by the total weight of the fleets, not by the sum over cells as Shares does,
        // gives the chance that a cell holds a deck. These chances add up to the decks still to
        // find, which makes them comparable with DeckChances.
        chances[cell] = density.weight[cell] / density.total;
    }
    return chances;
}

// What sank weighs the edge layout: long ships sunk in the open sea rule it
// out, and every agreeing fleet counts about alike again (a player hiding
// from the hunt, whom such ships do not rule out, keeps the border a little
// emptier, never fuller); one-deckers sunk inside
// and the four-decker on the border make it likely, and the open sea then
// holds few decks, the border many.
TEST(FleetStyles, WeighTheEdgeLayoutByTheShipsSunk) {
    FastRandom random(6);

    const SeenSea offLayout = SunkShips({"", "", "", "...XXXX", "", "...XXX"});
    // The empty history leaves no habits of a player to learn from, so only the ships sunk can
    // move the result away from uniform.
    const CellWeights off = FleetStyles({}).DeckChances(offLayout, 40000, random);
    const CellWeights offUniform = UniformChances(offLayout);
    double onBorder = 0.0;
    double onBorderUniform = 0.0;
    for (int cell = 0; cell < 100; ++cell) {
        EXPECT_NEAR(off[cell], offUniform[cell], 0.03) << "cell " << cell % 10 << "," << cell / 10;
        if (cell % 10 == 0 || cell % 10 == 9 || cell / 10 == 0 || cell / 10 == 9) {
            onBorder += off[cell];
            onBorderUniform += offUniform[cell];
        }
    }
    EXPECT_LT(onBorder, onBorderUniform);

    const SeenSea kept = SunkShips({"...XXXX", "", "", "..X...X", "", "", "..X...X"});
    const CellWeights keeping = FleetStyles({}).DeckChances(kept, 40000, random);
    const CellWeights keptUniform = UniformChances(kept);
    // Both cells compared lie outside the rings of the ships sunk, so they can still hold decks.
    const int openSea = CellSet::IndexOf(4, 8);
    const int border = CellSet::IndexOf(0, 5);
    EXPECT_LT(keeping[openSea], keptUniform[openSea] / 2);
    EXPECT_GT(keeping[border], keptUniform[border] * 1.15);
}

// A player who hides the fleet where a hunter of every fleet alike looks
// last: ships sunk on the second ring from the border make that likely, and
// the open cells of that ring then hold more decks than over every fleet
// alike, the border fewer. Long ships sunk along the border do not.
TEST(FleetStyles, WeighHidingFromTheHuntByTheShipsSunk) {
    FastRandom random(8);
    // The four-decker, both three-deckers and a two-decker lie in row 1, column 8 and row 8, each
    // one step in from the border.
    const SeenSea hidden =
        SunkShips({"", "..XXXX", "", "........X", "........X", "........X", "", "", ".XX...XXX"});
    const CellWeights hiding = FleetStyles({}).DeckChances(hidden, 40000, random);
    const CellWeights hiddenUniform = UniformChances(hidden);
    const int secondRing = CellSet::IndexOf(1, 4);
    const int border = CellSet::IndexOf(0, 5);
    EXPECT_GT(hiding[secondRing], hiddenUniform[secondRing] * 1.15);
    EXPECT_LT(hiding[border], hiddenUniform[border] * 0.85);

    // The same four ships moved one step outwards, onto the border itself, so that only their
    // distance from it differs.
    const SeenSea open = SunkShips(
        {"..XXXX", "", "", ".........X", ".........X", ".........X", "", "", "", ".XX...XXX"});
    const CellWeights along = FleetStyles({}).DeckChances(open, 40000, random);
    const CellWeights openUniform = UniformChances(open);
    EXPECT_LT(along[secondRing], openUniform[secondRing] * 1.05);
}

std::string HistoryOf(int fleets) {
    // The fixed seed makes equal calls return equal bytes; the cases below rely on it when they
    // cut one result by the size of another.
    FastRandom random(2);
    FleetHistory history;
    for (int fleet = 0; fleet < fleets; ++fleet) {
        RememberFleet(history, EdgeFleet(random));
    }
    return EncodeFleetHistory(history);
}

TEST(FleetHistory, KeepsWhatItWasGivenUpToItsBound) {
    FastRandom random(6);
    FleetHistory history;
    std::vector<CellSet> given;
    for (std::size_t game = 0; game < HISTORY_FLEETS + 5; ++game) {
        given.push_back(EdgeFleet(random));
        RememberFleet(history, given.back());
    }
    RememberFleet(history, FromRows({"####"}));
    ASSERT_EQ(history.fleets.size(), HISTORY_FLEETS) << "the oldest go, a broken fleet is not kept";
    // Five more fleets were given than are kept, so the first five, 0 to 4, are gone and given[5]
    // is the oldest left.
    EXPECT_EQ(history.fleets.front(), given[5]);
    EXPECT_EQ(history.fleets.back(), given.back());
    const std::string bytes = EncodeFleetHistory(history);
    EXPECT_LE(bytes.size(), HISTORY_FILE_MOST_BYTES);
    EXPECT_EQ(DecodeFleetHistory(bytes).fleets, history.fleets);
}

struct BadHistory {
    const char* name;
    std::string bytes;
};

// Changes one digit of its own copy. The position must lie inside the string, on a '0' or '1'.
std::string Flipped(std::string bytes, std::size_t at) {
    bytes[at] = bytes[at] == '0' ? '1' : '0';
    return bytes;
}

// The header takes 17 bytes and each fleet 101, a hundred digits and a newline. So substr(17)
// strips the header, and 17 + 101 + 50 is cell 50 of the second fleet, where one changed digit
// adds or removes a deck. Garbage passes its length of 10 because the text would otherwise end at
// its first zero byte.
const BadHistory BAD_HISTORIES[] = {
    {"Empty", ""},
    {"HeaderCut", "kelvora fle"},
    {"LastLineCut", HistoryOf(3).substr(0, HistoryOf(3).size() - 40)},
    {"NoLastNewline", HistoryOf(3).substr(0, HistoryOf(3).size() - 1)},
    {"Huge", HistoryOf(3) + std::string(HISTORY_FILE_MOST_BYTES, '\n')},
    {"MoreFleetsThanKept", "kelvora fleets 1\n" + std::string(HistoryOf(1).substr(17)) +
                               [] {
                                   std::string many;
                                   // Together with the fleet joined on in front, this makes one
                                   // more than a history may keep, each line well formed in
                                   // itself.
                                   for (std::size_t i = 0; i < HISTORY_FLEETS; ++i) {
                                       many += HistoryOf(1).substr(17);
                                   }
                                   return many;
                               }()},
    {"Garbage", std::string("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0", 10)},
    {"OtherVersion", "kelvora fleets 2\n" + HistoryOf(1).substr(17)},
    {"NotADigit", "kelvora fleets 1\n" + std::string(99, '0') + "2\n"},
    {"NotAFleet", Flipped(HistoryOf(2), 17 + 101 + 50)},
    {"CarriageReturns", "kelvora fleets 1\r\n" + HistoryOf(1).substr(17)},
};

class BadHistoryFile : public testing::TestWithParam<BadHistory> {};

TEST_P(BadHistoryFile, IsNoHistoryAtAll) {
    // One bad line discards the whole file: in NotAFleet the first fleet is intact, yet nothing of
    // it may be kept.
    EXPECT_TRUE(DecodeFleetHistory(GetParam().bytes).fleets.empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, BadHistoryFile, testing::ValuesIn(BAD_HISTORIES), CaseName());

TEST(FleetHistory, HeaderAloneIsAnEmptyHistory) {
    EXPECT_TRUE(DecodeFleetHistory("kelvora fleets 1\n").fleets.empty());
}

} // namespace
