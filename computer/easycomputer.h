// The computer of easy level, for new and young players: it fires at random
// among the cells it may still shoot, and once it has hit a ship it finishes
// it, trying the cells beside the hits it sees in no particular order. It
// never peeks.
#pragma once

#include "computerplayer.h"
#include "fastrandom.h"

#include <cstdint>

class CEasyComputer final : public IComputerPlayer {
public:
    explicit CEasyComputer(std::uint64_t seed) : m_random(seed) {}

    Sight GetSight() const override { return Sight::PlayersView; }
    CellPos NextShot(const ITargetCells& board) override;
    void Notify(CellPos, ShotOutcome) override {}

private:
    FastRandom m_random;
};
