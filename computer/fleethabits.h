// What the hard computer learns of how a player lays a fleet from the fleets
// of past games: the ships are read back from each fleet's decks, and for
// each length it learns where its ships lie (row by row and column by
// column), how (lying or standing), whether they keep along the border, end
// on it or hold a corner; over whole fleets, how close the ships of two
// decks and more keep to one another and whether the one-deckers hide
// beside them. Each is fitted against what a uniform fleet does, with a
// ridge that leaves a short history close to uniform: a player with no habit
// teaches nothing, and every place then weighs about alike.
#pragma once

#include "fleethistory.h"
#include "fleetspacing.h"
#include "shipprior.h"

#include <optional>

struct FleetHabits {
    ShipPrior places;
    SpacingHabit spacing;
};

// Nothing when the history holds no fleet.
std::optional<FleetHabits> LearnFleetHabits(const FleetHistory& history);
