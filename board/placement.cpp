// Fleet placement: the rule for one ship, the random fleet, and hand placement
// with the outline that follows the mouse.
#include "board.h"
#include "random.h"

#include <algorithm>

namespace {

constexpr int RANDOM_DIRECTIONS = 4;
// Random fills around the ships placed by hand before the whole fleet starts anew.
constexpr int FILLS_AROUND_HAND_SHIPS = 100;

// The cells of a ship, or nothing when it would leave the board.
std::optional<CellSpan> ShipSpan(int col, int row, int length, Direction direction) {
    if (!IsOnBoard(col, row) || length < 1) {
        return std::nullopt;
    }
    CellSpan span{col, row, col, row};
    switch (direction) {
    case Direction::Right:
        span.right = col + length - 1;
        break;
    case Direction::Down:
        span.bottom = row + length - 1;
        break;
    case Direction::Left:
        span.left = col - length + 1;
        break;
    case Direction::Up:
        span.top = row - length + 1;
        break;
    default:
        return std::nullopt;
    }
    if (!IsOnBoard(span.left, span.top) || !IsOnBoard(span.right, span.bottom)) {
        return std::nullopt;
    }
    return span;
}

Direction NextDirection(Direction direction) {
    switch (direction) {
    case Direction::Right:
        return Direction::Down;
    case Direction::Down:
        return Direction::Left;
    case Direction::Left:
        return Direction::Up;
    case Direction::Up:
        break;
    }
    return Direction::Right;
}

// The four directions in the order the outline turns: a random draw and the
// search for room take them by index.
constexpr Direction DIRECTIONS[RANDOM_DIRECTIONS] = {Direction::Right, Direction::Down,
                                                     Direction::Left, Direction::Up};

// Hand placement goes 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, then 0 for a complete fleet.
int LengthAfter(int placed) {
    if (placed >= FLEET_SHIPS) {
        return 0;
    }
    if (placed >= 6) {
        return 1;
    }
    if (placed >= 3) {
        return 2;
    }
    return placed >= 1 ? 3 : 4;
}

} // namespace

bool CBoard::TryPlaceShip(CellPos anchor, int length, Direction direction) {
    const std::optional<CellSpan> ship = ShipSpan(anchor.col, anchor.row, length, direction);
    if (!ship || !IsAllWater(*ship)) {
        return false;
    }
    for (int r = std::max(ship->top - 1, 0); r <= std::min(ship->bottom + 1, BOARD_SIZE - 1); ++r) {
        for (int c = std::max(ship->left - 1, 0); c <= std::min(ship->right + 1, BOARD_SIZE - 1);
             ++c) {
            m_cells[r][c] = CELL_BORDER;
        }
    }
    for (int r = ship->top; r <= ship->bottom; ++r) {
        for (int c = ship->left; c <= ship->right; ++c) {
            m_cells[r][c] = CELL_DECK;
        }
    }
    return true;
}

bool CBoard::PlaceAtOutline() {
    return TryPlaceShip(m_cursor, m_shipLength, m_direction);
}

CellSpan CBoard::OutlineCells() const {
    const auto [col, row] = m_cursor;
    return ShipSpan(col, row, m_shipLength, m_direction).value_or(CellSpan{col, row, col, row});
}

void CBoard::PlaceRandomFleet() {
    m_shipLength = LONGEST_SHIP;
    SeedRandom(m_host != nullptr ? m_host->NextSeed() : 0);
    // The small ships go first and can leave the four-decker no room at all;
    // then only a fresh start can end the draws.
    while (!PlaceRandomShips()) {
        ClearCells();
    }
}

// Four one-deckers, three two-deckers, two three-deckers, one four-decker;
// false, with the ships so far left on the board, when the next one fits nowhere.
bool CBoard::PlaceRandomShips() {
    // Counts down the ships of each length still to place: as many one-deckers
    // as the longest ship has decks, one fewer of each longer length.
    m_placedCount = LONGEST_SHIP;
    for (int length = 1; length <= m_shipLength; ++length) {
        for (int placed = 0; placed < m_placedCount; ++placed) {
            if (!FitsAnywhere(length)) {
                return false;
            }
            PlaceOneAtRandom(length);
        }
        --m_placedCount;
    }
    return true;
}

// Draws anchors and directions until the ship stands; it must fit somewhere.
void CBoard::PlaceOneAtRandom(int length) {
    for (;;) {
        const int r = RandomBelow(BOARD_SIZE * BOARD_SIZE);
        const Direction direction = DIRECTIONS[RandomBelow(RANDOM_DIRECTIONS)];
        if (TryPlaceShip({r / BOARD_SIZE, r % BOARD_SIZE}, length, direction)) {
            return;
        }
    }
}

// The ships of the hand placement order from the placed-th on, longest first;
// false when the next one fits nowhere.
bool CBoard::PlaceShipsAfter(int placed) {
    for (; placed < FLEET_SHIPS; ++placed) {
        const int length = LengthAfter(placed);
        if (!FitsAnywhere(length)) {
            return false;
        }
        PlaceOneAtRandom(length);
    }
    return true;
}

bool CBoard::FillFleetAtRandom() {
    if (!IsPlacingByHand()) {
        return false;
    }
    SeedRandom(m_host != nullptr ? m_host->NextSeed() : 0);
    CellGrid byHand = m_cells;
    int placed = m_placedCount;
    for (int fill = 1; !PlaceShipsAfter(placed); ++fill) {
        // The ships placed by hand can leave the others no room at all; then
        // only a fresh start of the whole fleet ends the draws.
        if (fill == FILLS_AROUND_HAND_SHIPS) {
            placed = 0;
            byHand = WaterGrid();
        }
        m_cells = byHand;
    }
    m_placedCount = FLEET_SHIPS;
    m_shipLength = 0;
    m_outlineVisible = false;
    Repaint();
    Owner().OnFleetChanged();
    return true;
}

bool CBoard::IsAllWater(const CellSpan& span) const {
    for (int r = span.top; r <= span.bottom; ++r) {
        for (int c = span.left; c <= span.right; ++c) {
            if (m_cells[r][c] != CELL_WATER) {
                return false;
            }
        }
    }
    return true;
}

bool CBoard::FitsAnywhere(int length) const {
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            for (const Direction direction : DIRECTIONS) {
                const std::optional<CellSpan> ship = ShipSpan(col, row, length, direction);
                if (ship && IsAllWater(*ship)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool CBoard::IsPlacingByHand() const {
    return m_mode == BoardMode::OwnBoard && m_state == BoardState::Placing && m_shipLength > 0;
}

bool CBoard::OutlineFits() const {
    const std::optional<CellSpan> ship =
        ShipSpan(m_cursor.col, m_cursor.row, m_shipLength, m_direction);
    return ship && IsAllWater(*ship);
}

void CBoard::MoveOutlineBy(int stepCol, int stepRow) {
    if (m_cursor.col == -1) {
        OnMouseMove({0, 0});
        return;
    }
    OnMouseMove({m_cursor.col + stepCol, m_cursor.row + stepRow});
}

void CBoard::OnMouseMove(CellPos cell) {
    if (!IsPlacingByHand() || !ShipSpan(cell.col, cell.row, m_shipLength, m_direction)) {
        return;
    }
    if (m_cursor.col == -1) {
        m_cursor = cell;
        m_outlineVisible = true;
        RepaintCells(OutlineCells());
    } else if (cell != m_cursor) {
        RedrawOutline(cell, m_direction);
    }
}

// Before the outline has first shown there is no anchor to pivot about: the
// ship only turns, and the first move shows it in its new direction.
void CBoard::OnRightButton() {
    if (!IsPlacingByHand()) {
        return;
    }
    const Direction next = NextDirection(m_direction);
    if (m_cursor.col < 0) {
        m_direction = next;
        return;
    }
    if (ShipSpan(m_cursor.col, m_cursor.row, m_shipLength, next)) {
        RedrawOutline(m_cursor, next);
    }
}

// Erases the outline on screen before it is drawn in its new place.
void CBoard::RedrawOutline(CellPos cursor, Direction direction) {
    m_outlineVisible = false;
    RepaintCells(OutlineCells());
    if (m_host != nullptr) {
        m_host->UpdateWindow();
    }
    m_cursor = cursor;
    m_direction = direction;
    m_outlineVisible = true;
    RepaintCells(OutlineCells());
}

void CBoard::PlaceByHand() {
    if (!m_outlineVisible || m_owner == nullptr || !PlaceAtOutline()) {
        return;
    }
    // The outline now lies on the new ship: the next, shorter one shows as
    // refused there, and a complete fleet shows none.
    const CellSpan placed = OutlineCells();
    ++m_placedCount;
    m_shipLength = LengthAfter(m_placedCount);
    RepaintCells(placed);
    Owner().OnFleetChanged();
}
