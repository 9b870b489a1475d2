// The computer's turn against the own board: it fires where its player
// chooses until it misses, and each shot is resolved, counted and reported
// here, whatever the level.
#include "computer.h"

#include "computerplayer.h"

namespace {

// The board as a player's sight allows it to read.
class SightOfBoard final : public ITargetCells {
public:
    SightOfBoard(const CBoard& board, Sight sight) : m_board(board), m_sight(sight) {}

    CellCode CodeAt(CellPos cell) const override {
        const CellCode code = m_board.Cell(cell.col, cell.row);
        if (m_sight == Sight::PlayersView && (code == CELL_DECK || code == CELL_BORDER)) {
            return CELL_WATER;
        }
        return code;
    }

private:
    const CBoard& m_board;
    Sight m_sight;
};

ShotAnswer AnswerOf(ShotResult result) {
    switch (result) {
    case RESULT_WOUND:
        return ShotAnswer::Wound;
    case RESULT_KILL:
        return ShotAnswer::Kill;
    default:
        return ShotAnswer::Miss;
    }
}

} // namespace

bool IsOpenToComputer(CellCode code) {
    return code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK;
}

void CBoard::ComputerMove(IComputerPlayer& player) {
    const SightOfBoard sight(*this, player.GetSight());
    while (HasOpenCell()) {
        const CellPos cell = player.NextShot(sight);
        const ShotResult result = ComputerShot(cell);
        player.Notify(cell, AnswerOf(result));
        ++m_shots;
        const MoveRecord record{cell.col, cell.row, result, Shooter::Computer};
        if (result == RESULT_WOUND) {
            ++m_hits;
        }
        Owner().OnMove(record);
        if (result == RESULT_MISS) {
            return;
        }
        if (result == RESULT_KILL) {
            ++m_kills;
            ++m_hits;
            if (m_kills >= FLEET_SHIPS) {
                Repaint();
                Owner().OnLost();
                return;
            }
        }
    }
}

ShotResult CBoard::ComputerShot(CellPos target) {
    const auto [col, row] = target;
    if (m_cells[row][col] == CELL_DECK) {
        m_cells[row][col] = CELL_HIT;
        if (IsSunk(col, row)) {
            RepaintRect(MarkSunk(col, row));
            return RESULT_KILL;
        }
        RepaintCell(col, row);
        return RESULT_WOUND;
    }
    m_cells[row][col] = CELL_MISS;
    RepaintCell(col, row);
    return RESULT_MISS;
}

bool CBoard::HasOpenCell() const {
    for (const auto& line : m_cells) {
        for (const CellCode code : line) {
            if (IsOpenToComputer(code)) {
                return true;
            }
        }
    }
    return false;
}
