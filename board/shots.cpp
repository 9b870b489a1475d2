// Shot resolution: the sinking test, the marking of a sunk ship, and the four
// ways a shot reaches a board (the player's click against the computer, the
// player's network shot and its answer, the network opponent's shot). The
// board builds no bytes: it tells its owner the cell it fired at and the
// answer it gives, and the owner puts them on the wire.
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
// the marked rectangle in pixels.
BoardRect CBoard::MarkSunk(int col, int row) {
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
    return ToPixels(ring);
}

NetAnswer CBoard::ResolveShot(int col, int row) {
    if (m_cells[row][col] != CELL_DECK) {
        m_cells[row][col] = CELL_MISS;
        return NET_MISS;
    }
    m_cells[row][col] = CELL_HIT;
    if (!IsSunk(col, row)) {
        return NET_WOUND;
    }
    MarkSunk(col, row);
    return NET_KILL;
}

void CBoard::ShootAtComputer(int col, int row) {
    const CellCode cell = m_cells[row][col];
    if (cell == CELL_HIT || cell == CELL_SUNK || cell == CELL_MISS || cell == CELL_SUNK_BORDER) {
        return;
    }
    ++m_shots;
    MoveRecord record{col, row, RESULT_MISS, Shooter::Player};
    if (cell != CELL_DECK) {
        m_cells[row][col] = CELL_MISS;
        m_state = BoardState::Idle;
        RepaintCell(col, row);
        Owner().OnMove(record);
        Owner().OnComputerTurn();
        return;
    }
    ++m_hits;
    m_cells[row][col] = CELL_HIT;
    if (IsSunk(col, row)) {
        RepaintRect(MarkSunk(col, row));
        ++m_kills;
        Owner().OnKillsChanged();
        if (m_kills == FLEET_SHIPS) {
            Owner().OnWon();
            m_state = BoardState::Idle;
        }
        record.result = RESULT_KILL;
    } else {
        RepaintCell(col, row);
        record.result = RESULT_WOUND;
    }
    Owner().OnMove(record);
}

void CBoard::SendNetworkShot(int col, int row) {
    m_lastShotCol = col;
    m_lastShotRow = row;
    const CellCode cell = m_cells[row][col];
    if (cell == CELL_HIT || cell == CELL_SUNK || cell == CELL_MISS) {
        return;
    }
    // Awaiting before the bytes leave, so that no answer can find the board still aiming.
    m_state = BoardState::Awaiting;
    Owner().OnShotFired({col, row});
}

// The opponent's answer to the player's last network shot at this board.
AnswerOutcome CBoard::ApplyShotResult(int answer) {
    const int col = m_lastShotCol;
    const int row = m_lastShotRow;
    // A byte that answers nothing, or no shot to answer: a confused peer, not a move.
    if ((answer != NET_MISS && answer != NET_WOUND && answer != NET_KILL) || !IsOnBoard(col, row)) {
        return AnswerOutcome::Taken;
    }
    MoveRecord record{col, row, RESULT_MISS, Shooter::Player};
    ++m_shots;
    if (answer == NET_MISS) {
        m_cells[row][col] = CELL_MISS;
        Owner().OnTurnPassed();
        m_state = BoardState::Idle;
    } else {
        ++m_hits;
        m_cells[row][col] = CELL_HIT;
        m_state = BoardState::Aiming;
        record.result = RESULT_WOUND;
    }
    if (answer == NET_KILL) {
        MarkSunk(col, row);
        ++m_kills;
        Owner().OnKillsChanged();
        record.result = RESULT_KILL;
        if (m_kills == FLEET_SHIPS) {
            Owner().OnWon();
            m_state = BoardState::Idle;
            Repaint();
            return AnswerOutcome::TenthKill;
        }
    }
    Owner().OnMove(record);
    Repaint();
    return AnswerOutcome::Taken;
}

void CBoard::OpponentShot(int col, int row) {
    if (!IsOnBoard(col, row)) {
        return;
    }
    const NetAnswer answer = ResolveShot(col, row);
    MoveRecord record{col, row, RESULT_WOUND, Shooter::Opponent};
    ++m_shots;
    if (answer == NET_KILL) {
        ++m_hits;
        ++m_kills;
        Owner().OnKillsChanged();
        // The ordinary answer tells the winner; the network layer shows the
        // loss once the answer has gone.
        if (m_kills == FLEET_SHIPS) {
            m_state = BoardState::Idle;
            Owner().OnFleetLost();
        }
        record.result = RESULT_KILL;
    } else if (answer == NET_WOUND) {
        ++m_hits;
    }
    Owner().OnShotAnswered(answer);
    if (answer == NET_MISS) {
        Owner().OnYourTurn();
        record.result = RESULT_MISS;
    }
    Repaint();
    Owner().OnMove(record);
}
