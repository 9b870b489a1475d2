// The ways a player may lay out a fleet, as the hard computer weighs them:
// the player's own way (learnt from past fleets, or every fleet alike when
// there are none) and the edge layout many players keep to, long ships along
// the border and one-deckers in the open sea. Each way is a prior over ship
// places with its odds before the game, the edge layout's odds learnt from
// how often this player's past fleets kept to it. What the board shows weighs
// each way by how likely it made that board, so a way the game rules out
// soon counts for nothing; the chance of a deck on a cell is the blend of the
// ways' chances by those weights.
#pragma once

#include "fastrandom.h"
#include "fleethistory.h"
#include "fleetsampler.h"
#include "seensea.h"
#include "shipprior.h"

#include <array>

class FleetStyles {
public:
    explicit FleetStyles(const FleetHistory& history);

    // The chance of a deck on each unknown cell, over fleets that agree with
    // the sea, from draws fleets shared among the ways.
    CellWeights DeckChances(const SeenSea& sea, int draws, FastRandom& random) const;

private:
    struct Style {
        ShipPrior prior;
        double odds;
        // The mean weight of a fleet drawn on an unknown board: what the
        // weights of fleets drawn later are measured against.
        double mass;
    };
    // The habit's odds are edgeOdds, the player's own way's the rest.
    FleetStyles(const FleetHistory& history, double edgeOdds);
    // The player's own way, with its odds.
    static Style OwnStyle(const FleetHistory& history, double odds);

    static constexpr std::size_t STYLES = 2;
    std::array<Style, STYLES> m_styles;
};
