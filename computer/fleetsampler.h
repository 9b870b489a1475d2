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
// prior's weight of the whole fleet (the product of its ships' weights, times
// what their spacing weighs).
#pragma once

#include "fastrandom.h"
#include "fleetspacing.h"
#include "seensea.h"
#include "shipprior.h"

#include <array>
#include <functional>

using CellWeights = std::array<double, BOARD_SIZE * BOARD_SIZE>;

struct DeckDensity {
    CellWeights weight{}; // per unknown cell, summed over the agreeing fleets drawn
    // The same for the decks of ships of each length, hits included.
    std::array<CellWeights, LONGEST_SHIP + 1> byLength{};
    double total = 0.0; // the summed weight of the agreeing fleets drawn
};

// The weight of a whole fleet: its ships' places, and how close they keep.
struct FleetPrior {
    const ShipPrior& places;
    SpacingHabit spacing;
};

// A fleet drawn: the ships afloat, over the hits and on unknown cells.
struct DrawnFleet {
    std::array<CellSet, LONGEST_SHIP + 1> decks{}; // by length
    std::array<ShipOnBoard, FLEET_SHIPS> ships{};
    int shipCount = 0;
    double weight = 1.0;
};

// Each agreeing fleet of the draws, handed to visit; a draw that finds no
// agreeing fleet hands none.
void DrawFleets(const SeenSea& sea, const FleetPrior& prior, int draws, FastRandom& random,
                const std::function<void(const DrawnFleet&)>& visit);

DeckDensity EstimateDeckDensity(const SeenSea& sea, const FleetPrior& prior, int draws,
                                FastRandom& random);
// The same with ships spaced as they fall.
DeckDensity EstimateDeckDensity(const SeenSea& sea, const ShipPrior& prior, int draws,
                                FastRandom& random);

// The mean weight of the fleets drawn on an unknown board: what the prior
// weighs all fleets together, so that the chance it gives one fleet is that
// fleet's weight against it.
double PriorMass(const FleetPrior& prior);
