// What the computer may read of the own board and fire at, whatever its
// level.
#include "computer.h"

CBoardSight::CBoardSight(const CBoard& board, Sight sight) : m_board(board), m_sight(sight) {}

CellCode CBoardSight::CodeAt(CellPos cell) const {
    const CellCode code = m_board.Cell(cell.col, cell.row);
    if (m_sight == Sight::PlayersView && (code == CELL_DECK || code == CELL_BORDER)) {
        return CELL_WATER;
    }
    return code;
}

bool IsOpenToComputer(CellCode code) {
    return code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK;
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
