#include "board/board.h"

#include <algorithm>

CBoard::CBoard(IBoardHost* host) : m_host(host) {
    ClearCells();
}

bool IsOnBoard(int col, int row) {
    return col >= 0 && col < BOARD_SIZE && row >= 0 && row < BOARD_SIZE;
}

BoardRect ToPixels(const CellSpan& span) {
    return {span.left * CELL_PIXELS, span.top * CELL_PIXELS, (span.right + 1) * CELL_PIXELS,
            (span.bottom + 1) * CELL_PIXELS};
}

int CBoard::Command(int code, int arg) {
    switch (code) {
    case CMD_START_PLACING:
        m_state = BOARD_PLACING;
        Reset();
        Repaint();
        return 1;
    case CMD_IDLE:
    case CMD_STOP:
        m_state = BOARD_IDLE;
        Repaint();
        return 1;
    case CMD_RESTORE_FLEET:
        return RestoreFleet();
    case CMD_RANDOM_FLEET:
        m_state = BOARD_IDLE;
        Reset();
        PlaceRandomFleet();
        m_kills = 0;
        Repaint();
        return 1;
    case CMD_AIM:
        m_state = BOARD_AIMING;
        return 1;
    case CMD_CLEAR:
        m_state = BOARD_IDLE;
        Reset();
        Repaint();
        return 1;
    case CMD_IS_PLACED:
        return m_shipLength == 0 ? 1 : 0;
    case CMD_SHOT_RESULT:
        return ApplyShotResult(arg);
    default:
        return 1;
    }
}

void CBoard::ShowSurvivors() {
    m_survivorsShown = true;
    Repaint();
}

int CBoard::Accuracy() const {
    if (m_shots == 0) {
        return 0;
    }
    return static_cast<int>(m_hits * 100.0 / m_shots);
}

void CBoard::OnLeftButton(int x, int y) {
    if (IsPlacingByHand()) {
        PlaceByHand();
    }
    const int col = x / CELL_PIXELS;
    const int row = y / CELL_PIXELS;
    if (m_mode != MODE_ENEMY_BOARD || x < 0 || y < 0 || !IsOnBoard(col, row)) {
        return;
    }
    if (m_state == BOARD_AIMING && m_networkGame) {
        SendNetworkShot(col, row);
    }
    // A network shot has left the aiming state, so one click never takes both paths.
    if (m_state == BOARD_AIMING && !m_networkGame) {
        ShootAtComputer(col, row);
    }
}

void CBoard::Reset() {
    m_direction = DIR_RIGHT;
    m_shipLength = LONGEST_SHIP;
    m_cursorX = -1;
    m_cursorY = -1;
    m_outlineVisible = false;
    m_survivorsShown = false;
    ClearCells();
    m_placedCount = 0;
    m_hits = 0;
    m_shots = 0;
    m_kills = 0;
}

void CBoard::ClearCells() {
    std::fill(&m_cells[0][0], &m_cells[0][0] + BOARD_SIZE * BOARD_SIZE, CELL_WATER);
}

// Turns a played board back into the fleet as it was placed by hand, for the
// next game with the same placement.
int CBoard::RestoreFleet() {
    if (m_shipLength != 0) {
        return 0;
    }
    for (auto& line : m_cells) {
        for (std::int16_t& cell : line) {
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
    return 1;
}

void CBoard::Notify(int code, std::intptr_t arg) {
    if (m_owner != nullptr) {
        m_owner->OnGameEvent(code, arg);
    }
}

void CBoard::NotifyMove(const MoveRecord& record) {
    Notify(GE_MOVE, reinterpret_cast<std::intptr_t>(&record));
}

void CBoard::Send(std::initializer_list<std::uint8_t> bytes) {
    const SendBuffer buffer{bytes.begin(), static_cast<std::int32_t>(bytes.size())};
    Notify(GE_SEND, reinterpret_cast<std::intptr_t>(&buffer));
}

void CBoard::Repaint() {
    if (m_host != nullptr) {
        m_host->Invalidate();
    }
}

void CBoard::RepaintRect(const BoardRect& rect) {
    if (m_host != nullptr) {
        m_host->InvalidateRect(rect);
    }
}

void CBoard::RepaintCell(int col, int row) {
    RepaintRect(ToPixels({col, row, col, row}));
}
