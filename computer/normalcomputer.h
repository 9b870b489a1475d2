// The computer of normal level: a random search over one colour of a
// checkerboard, and once a ship is wounded, a follow-up along it until it
// sinks. Its follow-up reads the true board: a cell with an intact deck
// diagonally beyond it is never tried. It draws from the board's random
// sequence (board/random.h), which the fleet's placement seeds, unless it is
// given a sequence of its own.
#pragma once

#include "computerplayer.h"
#include "random.h"

#include <optional>

class CNormalComputer final : public IComputerPlayer {
public:
    // What it carries from shot to shot and from turn to turn.
    struct Memory {
        // The wounded cell from which the next shot follows up.
        std::optional<CellPos> pendingTarget;
        // Chosen at the first random search; only its parity is used.
        std::optional<int> searchColour;
    };

    explicit CNormalComputer(RandomSequence& random = BoardRandom()) : m_random(random) {}
    // Starts from a memory, as in the middle of a game.
    explicit CNormalComputer(const Memory& memory, RandomSequence& random = BoardRandom())
        : m_memory(memory), m_random(random) {}

    Sight GetSight() const override { return Sight::TrueCodes; }
    CellPos NextShot(const ITargetCells& board) override;
    void Notify(CellPos cell, ShotOutcome outcome) override;

    const Memory& GetMemory() const { return m_memory; }

private:
    CellPos ChooseSearchTarget(const ITargetCells& board);

    Memory m_memory;
    RandomSequence& m_random;
    // The anchor of the shot chosen last; none for a search shot.
    std::optional<CellPos> m_lastAnchor;
};
