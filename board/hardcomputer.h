// The computer of hard level. It sees only what a player sees and fires at
// the unknown cell that holds a deck in the most fleets agreeing with all it
// has seen (board/fleetsampler.h), so it hunts where ships can still hide;
// while a ship it hit floats, it fires only beside the hits, the likeliest
// way first. Given a prior over cells, learnt
// from the fleets this player hid before, it looks there sooner.
#pragma once

#include "board/computerplayer.h"
#include "board/fastrandom.h"
#include "board/fleetsampler.h"

#include <cstdint>
#include <optional>

class CHardComputer final : public IComputerPlayer {
public:
    // Fleets drawn for each shot: enough for a steady estimate, and at most a
    // few milliseconds of one core.
    static constexpr int DRAWS_PER_SHOT = 3000;

    explicit CHardComputer(std::uint64_t seed, std::optional<ShipPrior> prior = std::nullopt)
        : m_random(seed), m_prior(prior) {}

    Sight GetSight() const override { return Sight::PlayersView; }
    CellPos NextShot(const ITargetCells& board) override;
    // Everything it needs it reads from the board as it sees it.
    void Notify(CellPos, ShotAnswer) override {}

private:
    FastRandom m_random;
    std::optional<ShipPrior> m_prior;
};
