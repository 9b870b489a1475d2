// The ways a player may lay out a fleet, as the hard computer weighs them:
// the player's own way as learnt from past fleets (computer/fleethabits.h),
// every fleet alike, and the common layouts many players keep to
// (computer/commonlayouts.h), hiding from the hunt among them. Each way is a
// prior over fleets with its odds before the game: a common layout starts
// low and its odds grow with how often this player's past fleets kept to
// it, every fleet alike keeps a share for a player who breaks a habit for
// one game, and the own way takes the rest (with no history it is every
// fleet alike). What the board shows weighs each way by
// how likely it made that board, misses and sunk ships alike, so a way the
// game rules out soon counts for nothing; the chance of a deck on a cell is
// the blend of the ways' chances by those weights.
#pragma once

#include "fastrandom.h"
#include "fleethabits.h"
#include "fleethistory.h"
#include "fleetsampler.h"
#include "seensea.h"
#include "shipprior.h"

#include <memory>
#include <vector>

class FleetStyles {
public:
    explicit FleetStyles(const FleetHistory& history);

    // The chance of a deck on each unknown cell, over fleets that agree with
    // the sea. The draws are shared among the ways by their weights on the
    // sea before, each way still in play drawing a few at least; a way whose
    // weight fell below a small share is given up for the rest of the game.
    CellWeights DeckChances(const SeenSea& sea, int draws, FastRandom& random);

private:
    struct Style {
        const ShipPrior* places;
        SpacingHabit spacing;
        double odds;
        // The mean weight of a fleet drawn on an unknown board: what the
        // weights of fleets drawn later are measured against.
        double mass;
        double weight; // the way's share on the last sea, its odds at first
    };

    std::unique_ptr<const FleetHabits> m_learnt;
    std::vector<Style> m_styles;
};
