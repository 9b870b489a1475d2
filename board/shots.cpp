// Shot resolution: the sinking test, the marking of a sunk ship, and the four
// ways a shot lands on a board (the player's against the computer's fleet,
// the answer to the player's network shot, the peer's and the computer's
// against the player's fleet). Each says what the shot did and nothing more:
// the controller decides what follows, and the protocol alone makes bytes.
#include "board.h"
#include "steps.h"

#include <algorithm>
#include <iterator>

// Hits of the same ship beyond (col, row) in one direction. Ships never touch,
// so the walk needs no more than the other decks of the longest ship.
int CBoard::CountHits(int col, int row, int stepCol, int stepRow) const {
    int count = 0;
    for (int c = col + stepCol, r = row + stepRow;
         count < LONGEST_SHIP - 1 && IsOnBoard(c, r) && m_cells[r][c] == CELL_HIT;
         c += stepCol, r += stepRow) {
        ++count;
    }
    return count;
}

// The cell just past those hits; it may lie off the board.
CellPos CBoard::PastHits(int col, int row, int stepCol, int stepRow) const {
    const int past = CountHits(col, row, stepCol, stepRow) + 1;
    return {col + past * stepCol, row + past * stepRow};
}

bool CBoard::IsSunk(int col, int row) const {
    return std::none_of(std::begin(STRAIGHT_STEPS), std::end(STRAIGHT_STEPS), [&](Step step) {
        const CellPos past = PastHits(col, row, step.col, step.row);
        return IsOnBoard(past.col, past.row) && m_cells[past.row][past.col] == CELL_DECK;
    });
}

// Marks the ship through (col, row) as sunk and the water around it; returns
// the cells marked.
CellSpan CBoard::MarkSunk(int col, int row) {
    const int right = CountHits(col, row, STEP_RIGHT.col, STEP_RIGHT.row);
    const int left = CountHits(col, row, STEP_LEFT.col, STEP_LEFT.row);
    const int down = CountHits(col, row, STEP_DOWN.col, STEP_DOWN.row);
    const int up = CountHits(col, row, STEP_UP.col, STEP_UP.row);
    for (int c = col - left; c <= col + right; ++c) {
        m_cells[row][c] = CELL_SUNK;
    }
    for (int r = row - up; r <= row + down; ++r) {
        m_cells[r][col] = CELL_SUNK;
    }
    const CellSpan ring{std::max(col - left - 1, 0), std::max(row - up - 1, 0),
                        std::min(col + right + 1, BOARD_SIZE - 1),
                        std::min(row + down + 1, BOARD_SIZE - 1)};
    for (int r = ring.top; r <= ring.bottom; ++r) {
        for (int c = ring.left; c <= ring.right; ++c) {
            if (m_cells[r][c] != CELL_SUNK) {
                m_cells[r][c] = CELL_SUNK_BORDER;
            }
        }
    }
    return ring;
}

ShotOutcome CBoard::ResolveShot(int col, int row) {
    if (m_cells[row][col] != CELL_DECK) {
        m_cells[row][col] = CELL_MISS;
        return ShotOutcome::Miss;
    }
    m_cells[row][col] = CELL_HIT;
    if (!IsSunk(col, row)) {
        return ShotOutcome::Wound;
    }
    MarkSunk(col, row);
    return ShotOutcome::Kill;
}

// Every path counts the shot, a hit and a sunk ship alike; a destroyed fleet
// takes no more shots.
void CBoard::Count(ShotOutcome outcome) {
    ++m_shots;
    if (outcome == ShotOutcome::Miss) {
        return;
    }
    ++m_hits;
    if (outcome == ShotOutcome::Kill && ++m_kills == FLEET_SHIPS) {
        m_state = BoardState::Idle;
    }
}

std::optional<ShotOutcome> CBoard::TakePlayersShot(CellPos cell) {
    const auto [col, row] = cell;
    const CellCode code = m_cells[row][col];
    if (code == CELL_HIT || code == CELL_SUNK || code == CELL_MISS || code == CELL_SUNK_BORDER) {
        return std::nullopt;
    }
    return TakeComputersShot(cell);
}

bool CBoard::AwaitAnswerAt(CellPos cell) {
    const auto [col, row] = cell;
    m_lastShotCol = col;
    m_lastShotRow = row;
    const CellCode code = m_cells[row][col];
    if (code == CELL_HIT || code == CELL_SUNK || code == CELL_MISS) {
        return false;
    }
    // Awaiting before the bytes leave, so that no answer can find the board still aiming.
    m_state = BoardState::Awaiting;
    return true;
}

// The answer says what the shot did: a kill is marked through the earlier
// hits without the sinking test, which would need the peer's fleet.
bool CBoard::TakeAnswer(ShotOutcome outcome) {
    const int col = m_lastShotCol;
    const int row = m_lastShotRow;
    if (!IsOnBoard(col, row)) {
        return false;
    }
    m_state = BoardState::Idle;
    m_cells[row][col] = outcome == ShotOutcome::Miss ? CELL_MISS : CELL_HIT;
    if (outcome == ShotOutcome::Kill) {
        MarkSunk(col, row);
    }
    Count(outcome);
    Repaint();
    return true;
}

ShotOutcome CBoard::TakePeersShot(CellPos cell) {
    const ShotOutcome outcome = ResolveShot(cell.col, cell.row);
    Count(outcome);
    Repaint();
    return outcome;
}

ShotOutcome CBoard::TakeComputersShot(CellPos cell) {
    const auto [col, row] = cell;
    const bool deck = m_cells[row][col] == CELL_DECK;
    m_cells[row][col] = deck ? CELL_HIT : CELL_MISS;
    ShotOutcome outcome = deck ? ShotOutcome::Wound : ShotOutcome::Miss;
    if (deck && IsSunk(col, row)) {
        RepaintCells(MarkSunk(col, row));
        outcome = ShotOutcome::Kill;
    } else {
        RepaintCell(col, row);
    }
    Count(outcome);
    return outcome;
}
