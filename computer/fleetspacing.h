// How close a player keeps the ships of a fleet to one another, as the hard
// computer weighs whole fleets: the pairs of ships of two decks and more that
// come within two cells of each other, and the one-deckers that hide within
// two cells of such a ship. A fleet weighs exp(pairs * pairWeight + huddled *
// huddleWeight); both weights are 0 for a player the computer knows nothing
// of, so every fleet then weighs 1.
#pragma once

#include "shipshapes.h"

#include <span>

struct FleetCloseness {
    int closePairs = 0; // of ships of two decks and more
    int huddled = 0;    // one-deckers close to a ship of two decks and more
};

FleetCloseness ClosenessOf(std::span<const ShipOnBoard> ships);

struct SpacingHabit {
    double pairWeight = 0.0;
    double huddleWeight = 0.0;

    bool IsNone() const { return pairWeight == 0.0 && huddleWeight == 0.0; }
    double FactorOf(std::span<const ShipOnBoard> ships) const;
};
