// How likely each unknown cell is to hold a deck, estimated over whole fleets
// that agree with everything seen: every afloat ship on cells not known to be
// water, none touching another or a sunk ship, every hit covered by a ship
// that still has a deck unhit.
//
// Fleets are drawn by sequential importance sampling: first a ship over each
// uncovered hit, then the others longest first, each among the places still
// open to it in proportion to the prior's weight of the place. A drawn fleet
// counts with the product of the summed weights of the choices it had, which
// makes the drawn fleets stand for all agreeing fleets in proportion to the
// prior's weight of the whole fleet (the product of its ships' weights).
#pragma once

#include "fastrandom.h"
#include "seensea.h"
#include "shipprior.h"

#include <array>

using CellWeights = std::array<double, BOARD_SIZE * BOARD_SIZE>;

struct DeckDensity {
    CellWeights weight{}; // per unknown cell, summed over the agreeing fleets drawn
    // The same for the decks of ships of each length, hits included.
    std::array<CellWeights, LONGEST_SHIP + 1> byLength{};
    double total = 0.0; // the summed weight of the agreeing fleets drawn
};

DeckDensity EstimateDeckDensity(const SeenSea& sea, const ShipPrior& prior, int draws,
                                FastRandom& random);
