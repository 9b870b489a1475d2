/*
 * Reads, checks, draws and plays out fleets held as sets of deck cells. ShipsOf turns a set back
 * into ships, and IsWholeFleet and PlaceFleet build on it. Fleets are drawn in two ways:
 * LayOutFleet picks ship by ship among the free places a rule allows, while UniformFleet picks
 * blindly and starts again on a clash. ShotsToSink plays a computer player against a fleet on a
 * board of its own.
 */
#include "fleetlayouts.h"

#include "computer.h"
#include "shipshapes.h"

#include <array>
#include <vector>

namespace {

// The fleet's lengths, longest first, as the layouts place them.
constexpr std::array<int, FLEET_SHIPS> LONGEST_FIRST{4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
// Out of every ten fleets of the hard computer, the ones laid along the edges;
// the others stand anywhere, so the edges never give its fleet away.
constexpr int EDGE_TENTHS = 9;

// One deck is enough, since a lying ship has a single row and an upright one a single column. A
// lying ship that only ends at the side border does not count.
bool AlongAnEdge(const ShipPlace& place, Lie lie) {
    const int first = place.decks.First();
    const int col = first % BOARD_SIZE;
    const int row = first / BOARD_SIZE;
    return lie == Lie::Lying ? row == 0 || row == BOARD_SIZE - 1
                             : col == 0 || col == BOARD_SIZE - 1;
}

// Looks at one deck only, which is enough for the one-deckers KeepsEdgeLayout asks about.
bool Inside(const ShipPlace& place) {
    const int cell = place.decks.First();
    const int col = cell % BOARD_SIZE;
    const int row = cell / BOARD_SIZE;
    return col > 0 && row > 0 && col < BOARD_SIZE - 1 && row < BOARD_SIZE - 1;
}

} // namespace

// Needs the cells in rising order, so that the first deck met is the ship's left or top end. Decks
// 23, 24 and 25 give one lying ship of length 3 at anchor 23; 24 and 25 are then in counted and
// skipped.
std::vector<ShipOnBoard> ShipsOf(CellSet decks) {
    std::vector<ShipOnBoard> ships;
    CellSet counted;
    decks.ForEach([&](int cell) {
        if (counted.Has(cell)) {
            return;
        }
        const int col = cell % BOARD_SIZE;
        const int row = cell / BOARD_SIZE;
        const Lie lie = col + 1 < BOARD_SIZE && decks.Has(col + 1, row) ? Lie::Lying : Lie::Upright;
        const int stepCol = lie == Lie::Lying ? 1 : 0;
        int length = 0;
        for (int c = col, r = row; IsOnBoard(c, r) && decks.Has(c, r);
             c += stepCol, r += 1 - stepCol) {
            counted.Add(c, r);
            ++length;
        }
        // A one-decker has no right neighbour and so came out upright above; it is recorded as
        // lying, so that it has one form only.
        ships.push_back({length, length == 1 ? Lie::Lying : lie, cell});
    });
    return ships;
}

// No two decks touch at a corner (which also rules out a bent ship), and the
// lines are the fleet's.
bool IsWholeFleet(CellSet decks) {
    bool touching = false;
    decks.ForEach([&](int cell) {
        const int col = cell % BOARD_SIZE;
        const int row = cell / BOARD_SIZE;
        // Looking at the row below is enough: two decks that touch at a corner are found from the
        // upper one.
        for (const int diagonalCol : {col - 1, col + 1}) {
            touching =
                touching || (IsOnBoard(diagonalCol, row + 1) && decks.Has(diagonalCol, row + 1));
        }
    });
    std::array<int, LONGEST_SHIP + 1> ships{};
    for (const ShipOnBoard& ship : ShipsOf(decks)) {
        // A line can be longer than any ship of the fleet, and its length would then index past
        // the end of ships.
        if (ship.length > LONGEST_SHIP) {
            return false;
        }
        ++ships[static_cast<std::size_t>(ship.length)];
    }
    return !touching && ships == FLEET_SHIPS_OF_LENGTH;
}

bool KeepsEdgeLayout(int length, Lie lie, const ShipPlace& place) {
    return length > 1 ? AlongAnEdge(place, lie) : Inside(place);
}

// The rule also gets the decks laid so far. Some whole fleet must be able to satisfy it, because
// the loop ends only with a complete one; when a ship finds no place, the whole fleet is begun
// anew.
CellSet LayOutFleet(const PlaceRule& allowed, FastRandom& random) {
    const ShipShapes& shapes = ShipShapes::Get();
    std::vector<const ShipPlace*> open;
    for (;;) {
        CellSet taken;
        CellSet decks;
        bool laid = true;
        for (int ship = 0; ship < FLEET_SHIPS && laid; ++ship) {
            const int length = LONGEST_FIRST[static_cast<std::size_t>(ship)];
            open.clear();
            for (const Lie lie : {Lie::Lying, Lie::Upright}) {
                shapes.FreeAnchors(length, lie, ~taken).ForEach([&](int anchor) {
                    const ShipPlace& place = shapes.At(length, lie, anchor);
                    if (allowed(length, lie, place, decks)) {
                        open.push_back(&place);
                    }
                });
            }
            laid = !open.empty();
            if (laid) {
                const ShipPlace& chosen =
                    *open[static_cast<std::size_t>(random.Below(static_cast<int>(open.size())))];
                // The ring goes into taken, so no later ship can touch this one, but not into
                // decks, which is the result.
                taken |= chosen.withRing;
                decks |= chosen.decks;
            }
        }
        if (laid) {
            return decks;
        }
    }
}

// Each ship is picked among all places of its length, whatever is already taken, and any clash
// discards the whole fleet. That leaves every fitting arrangement equally likely; picking among
// the free places only, or redrawing just the ship that clashed, would favour some.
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
                // One number runs over both lies: with 70 lying places, pick 75 is the upright
                // place Nth(5).
                const ShipPlace& place =
                    pick < lying.Count()
                        ? shapes.At(length, Lie::Lying, lying.Nth(pick))
                        : shapes.At(length, Lie::Upright, upright.Nth(pick - lying.Count()));
                // Tested before the ship's own ring is added, or it would clash with itself.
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

CellSet EdgeFleet(FastRandom& random) {
    return LayOutFleet([](int length, Lie lie, const ShipPlace& place,
                          CellSet) { return KeepsEdgeLayout(length, lie, place); },
                       random);
}

CellSet HardFleet(FastRandom& random) {
    // Draws 0 to 8 give an edge fleet, 9 one that may stand anywhere.
    if (random.Below(10) < EDGE_TENTHS) {
        return EdgeFleet(random);
    }
    return LayOutFleet([](int, Lie, const ShipPlace&, CellSet) { return true; }, random);
}

CellSet FleetOf(const CBoard& board) {
    CellSet decks;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const std::int16_t code = board.Cell(col, row);
            // Hit and sunk decks count too, so the fleet reads back whole even after it was shot
            // at.
            if (code == CELL_DECK || code == CELL_HIT || code == CELL_SUNK) {
                decks.Add(col, row);
            }
        }
    }
    return decks;
}

void PlaceFleet(CBoard& board, CellSet decks) {
    for (const ShipOnBoard& ship : ShipsOf(decks)) {
        board.TryPlaceShip({ship.anchor % BOARD_SIZE, ship.anchor / BOARD_SIZE}, ship.length,
                           ship.lie == Lie::Lying ? Direction::Right : Direction::Down);
    }
}

// Each shot is at a cell open to the computer, so the hundred cells bound
// the game.
int ShotsToSink(IComputerPlayer& player, CellSet decks) {
    CBoard board;
    PlaceFleet(board, decks);
    // The sight refers to this board rather than to a copy, so each shot is chosen with the
    // results of the earlier ones in view.
    const CBoardSight sight(board, player.GetSight());
    while (!board.IsFleetSunk() && board.HasOpenCell()) {
        const CellPos cell = player.NextShot(sight);
        player.Notify(cell, board.TakeComputersShot(cell));
    }
    return board.Shots();
}
