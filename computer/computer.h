// What the computer may read of the own board and fire at, whatever its
// level.
#pragma once

#include "board.h"
#include "computerplayer.h"

// The board as a player's sight allows it to read; it lives no longer than
// the board.
class CBoardSight final : public ITargetCells {
public:
    CBoardSight(const CBoard& board, Sight sight);
    CellCode CodeAt(CellPos cell) const override;

private:
    const CBoard& m_board;
    Sight m_sight;
};

// The computer may still fire at a cell of this code.
bool IsOpenToComputer(CellCode code);
