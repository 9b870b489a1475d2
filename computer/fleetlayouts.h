// Whole fleets as sets of deck cells: the check that a set of decks is a
// fleet of the game, the ways the computer lays out its own fleet, and the
// passage between such a set and a board.
#pragma once

#include "board.h"
#include "cellset.h"
#include "computerplayer.h"
#include "fastrandom.h"
#include "shipshapes.h"

#include <functional>
#include <vector>

// The ships of a set of decks, read as straight lines from their top-left
// decks, in the order of those decks.
std::vector<ShipOnBoard> ShipsOf(CellSet decks);

// Ten straight ships of the fleet's lengths, none touching another.
bool IsWholeFleet(CellSet decks);

// Whether a place keeps to the edge layout: a ship of length two and more
// along an edge of the board, a one-decker inside it.
bool KeepsEdgeLayout(int length, Lie lie, const ShipPlace& place);

// Whether a layout lets a ship of the length lie so on the place, beside the
// decks laid before it.
using PlaceRule = std::function<bool(int length, Lie lie, const ShipPlace& place, CellSet laid)>;

// The ships longest first, each uniformly among the open places the rule
// allows; laid again from the start whenever a ship finds none, so the rule
// must allow some whole fleet.
CellSet LayOutFleet(const PlaceRule& allowed, FastRandom& random);

// A fleet uniformly among all fleets: each ship uniformly over all its
// places on the board, the whole fleet drawn again whenever a ship overlaps
// or touches an earlier one.
CellSet UniformFleet(FastRandom& random);

// The ships of the fleet each on a place that keeps to the edge layout.
CellSet EdgeFleet(FastRandom& random);

// The hard computer's own fleet, laid against the habits of a hunting
// player, who searches the middle of the board first: mostly an edge fleet,
// now and then one laid anywhere.
CellSet HardFleet(FastRandom& random);

// The decks of a board's fleet, hit and sunk ones included.
CellSet FleetOf(const CBoard& board);

// The shots a player needs to sink the whole fleet, laid on a board of its
// own, turn after turn.
int ShotsToSink(IComputerPlayer& player, CellSet decks);

// Lays a whole fleet on a board that has none, ship by ship, by the rule of
// one ship; the board counts it as placed at random, not by hand.
void PlaceFleet(CBoard& board, CellSet decks);
