// Where the ships of a fleet drawn uniformly among all fleets stand, on
// average: what the hard computer measures a player's fleets against.
// Estimated once from many fleets drawn with a fixed seed, the same each run.
#pragma once

#include "fleetsampler.h"

#include <array>

using ShipsByLength = std::array<CellWeights, LONGEST_SHIP + 1>;

// How many decks of ships of each length stand on each cell.
const ShipsByLength& UniformShipDensity();
// The same for the decks of all lengths: 20 decks spread over the board.
CellWeights UniformDeckDensity();
// How many ships of the length stand on the place of each lie and anchor.
double UniformPlaceShare(int length, Lie lie, int anchor);
