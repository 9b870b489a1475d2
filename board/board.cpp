/*
 * Carries a board from one phase to the next and routes clicks and repaints. The resets for hand
 * placement and clearing share one path: set the state, empty the fields, then ask the host to
 * repaint. A left click goes to hand placement or, on an aiming enemy board, to the owner as a
 * chosen cell; no shot is resolved here. Host and owner may both be absent, and the helpers at the
 * end absorb that.
 */
#include "board.h"

#include <algorithm>

CBoard::CBoard(IBoardHost* host) : m_host(host) {}

bool IsOnBoard(int col, int row) {
    return col >= 0 && col < BOARD_SIZE && row >= 0 && row < BOARD_SIZE;
}

BoardPosition CBoard::Position() const {
    return {.cells = m_cells,
            .state = m_state,
            .hits = m_hits,
            .shots = m_shots,
            .kills = m_kills,
            .lastShot = LastShot(),
            .shipLength = m_shipLength,
            .placedCount = m_placedCount,
            .direction = m_direction,
            .cursor = m_cursor,
            .outlineVisible = m_outlineVisible,
            .survivorsShown = m_survivorsShown};
}

// Values are taken as given, without range checks. Mode, owner and host are not part of a position
// and stay as they were.
void CBoard::SetPosition(const BoardPosition& position) {
    m_cells = position.cells;
    m_state = position.state;
    m_hits = position.hits;
    m_shots = position.shots;
    m_kills = position.kills;
    m_lastShotCol = position.lastShot.col;
    m_lastShotRow = position.lastShot.row;
    m_shipLength = position.shipLength;
    m_placedCount = static_cast<std::int16_t>(position.placedCount);
    m_direction = position.direction;
    m_cursor = position.cursor;
    m_outlineVisible = position.outlineVisible;
    m_survivorsShown = position.survivorsShown;
}

void CBoard::StartPlacing() {
    ResetTo(BoardState::Placing);
}

void CBoard::Stop() {
    m_state = BoardState::Idle;
    Repaint();
}

void CBoard::PlaceComputerFleet() {
    m_state = BoardState::Idle;
    Reset();
    PlaceRandomFleet();
    m_kills = 0;
    Repaint();
}

void CBoard::Aim() {
    m_state = BoardState::Aiming;
}

void CBoard::PrepareComputerGame() {
    if (m_mode == BoardMode::EnemyBoard) {
        m_state = BoardState::Idle;
    }
}

void CBoard::Clear() {
    ResetTo(BoardState::Idle);
}

void CBoard::ResetTo(BoardState state) {
    m_state = state;
    Reset();
    Repaint();
}

void CBoard::ShowSurvivors() {
    m_survivorsShown = true;
    Repaint();
}

int CBoard::Accuracy() const {
    if (m_shots == 0) {
        return 0;
    }
    // The factor 100.0 makes the division floating-point; the cast then drops the fraction: 2 hits
    // in 3 shots give 66.
    return static_cast<int>(m_hits * 100.0 / m_shots);
}

void CBoard::OnLeftButton(CellPos cell) {
    if (IsPlacingByHand()) {
        PlaceByHand();
    }
    if (m_mode == BoardMode::EnemyBoard && m_state == BoardState::Aiming &&
        IsOnBoard(cell.col, cell.row)) {
        // The owner may change this board inside the call, so nothing here reads the board
        // afterwards.
        Owner().OnShotChosen(cell);
    }
}

// Leaves m_state, the mode and the remembered last shot alone; callers set the state themselves.
void CBoard::Reset() {
    m_direction = Direction::Right;
    m_shipLength = LONGEST_SHIP;
    m_cursor = {-1, -1};
    m_outlineVisible = false;
    m_survivorsShown = false;
    ClearCells();
    m_placedCount = 0;
    m_hits = 0;
    m_shots = 0;
    m_kills = 0;
}

void CBoard::ClearCells() {
    m_cells = WaterGrid();
}

// Turns a played board back into the fleet as it was placed by hand, for the
// next game with the same placement.
bool CBoard::RestoreFleet() {
    // m_shipLength stays 0 through a restore, so the same fleet can be restored again after the
    // next game.
    if (!IsPlaced()) {
        return false;
    }
    for (auto& line : m_cells) {
        for (CellCode& cell : line) {
            if (cell == CELL_MISS) {
                cell = CELL_WATER;
            } else if (cell == CELL_HIT || cell == CELL_SUNK) {
                cell = CELL_DECK;
            } else if (cell == CELL_SUNK_BORDER) {
                cell = CELL_BORDER;
            }
        }
    }
    m_kills = 0;
    m_hits = 0;
    m_shots = 0;
    Repaint();
    return true;
}

IBoardEvents& CBoard::Owner() {
    // One shared sink serves every board without an owner, so callers can report without testing
    // for null.
    static QuietBoardEvents quiet;
    return m_owner != nullptr ? *m_owner : quiet;
}

void CBoard::Repaint() {
    if (m_host != nullptr) {
        m_host->Invalidate();
    }
}

void CBoard::RepaintCells(const CellSpan& cells) {
    if (m_host != nullptr) {
        m_host->InvalidateCells(cells);
    }
}

void CBoard::RepaintCell(int col, int row) {
    // Span bounds are inclusive, so a single cell has equal corners.
    RepaintCells({col, row, col, row});
}
