// The computer of hard level. It sees only what a player sees and fires at
// the unknown cell likeliest to hold a deck over the fleets agreeing with all
// it has seen, each fleet weighed by the ways this player may lay one out
// (computer/fleetstyles.h), so it hunts where ships can still hide; while a ship
// it hit floats, it fires only beside the hits, the likeliest way first.
// Given the fleets this player hid before, it looks first where and how this
// player lays ships; what sinks in this game tells it whether the player
// keeps to that habit today.
#pragma once

#include "computerplayer.h"
#include "fastrandom.h"
#include "fleetstyles.h"

#include <cstdint>

class CHardComputer final : public IComputerPlayer {
public:
    // Fleets drawn for each shot: enough for a steady estimate, and at most a
    // few milliseconds of one core.
    static constexpr int DRAWS_PER_SHOT = 3000;

    explicit CHardComputer(std::uint64_t seed, const FleetHistory& history = {})
        : m_random(seed), m_styles(history) {}

    Sight GetSight() const override { return Sight::PlayersView; }
    CellPos NextShot(const ITargetCells& board) override;
    // Everything it needs it reads from the board as it sees it.
    void Notify(CellPos, ShotOutcome) override {}

private:
    FastRandom m_random;
    FleetStyles m_styles;
};
