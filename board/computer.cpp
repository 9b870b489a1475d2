// The computer opponent: a random search over one colour of a checkerboard,
// and once a ship is wounded, a follow-up along it until it sinks.
#include "board/computer.h"

#include "board/random.h"
#include "board/steps.h"

namespace {

// The first passes of a search keep to the chosen colour; later passes also
// take any open cell, so a search ends even when that colour is used up.
constexpr int COLOUR_ONLY_PASSES = 20;

constexpr Step HORIZONTAL_WALKS[] = {STEP_RIGHT, STEP_LEFT};
constexpr Step VERTICAL_WALKS[] = {STEP_DOWN, STEP_UP};

CellPos CellOfDraw(int r) {
    return {r % BOARD_SIZE, r / BOARD_SIZE};
}
int ColourOfDraw(int r) {
    return (r / BOARD_SIZE) % 2 + r % 2;
}

} // namespace

ComputerMemory& TheComputerMemory() {
    static ComputerMemory memory;
    return memory;
}

void ResetComputerMemory() {
    TheComputerMemory() = ComputerMemory{};
}

// An unhit deck and the border beside it have not been fired at, so they are as open as water; the
// remaining codes mark cells already shot or ruled out by a sunk ship.
bool IsOpenToComputer(CellCode code) {
    return code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK;
}

void CBoard::ComputerMove() {
    ComputerMemory& memory = TheComputerMemory();
    std::optional<CellPos> from = memory.pendingTarget;
    while (HasOpenCell()) {
        const ComputerShotResult shot = ComputerShot(from);
        ++m_shots;
        MoveRecord record{shot.cell.col, shot.cell.row, RESULT_MISS, SHOOTER_COMPUTER};
        memory.pendingTarget.reset();
        switch (shot.result) {
        case RESULT_WOUND:
            ++m_hits;
            record.result = RESULT_WOUND;
            Owner().OnMove(record);
            from = shot.cell;
            break;
        case RESULT_KILL:
            record.result = RESULT_KILL;
            Owner().OnMove(record);
            ++m_kills;
            ++m_hits;
            if (m_kills >= FLEET_SHIPS) {
                Repaint();
                Owner().OnLost();
                return;
            }
            from.reset();
            break;
        case RESULT_FOLLOWUP_MISS:
            Owner().OnMove(record);
            memory.pendingTarget = shot.anchor;
            return;
        default:
            Owner().OnMove(record);
            return;
        }
    }
}

CBoard::ComputerShotResult CBoard::ComputerShot(std::optional<CellPos> anchor) {
    std::optional<CellPos> target;
    if (anchor) {
        target = FindFollowUpTarget(*anchor);
    }
    // Only an anchor left from an earlier game can have no neighbour worth a shot.
    if (!target) {
        anchor.reset();
        target = ChooseSearchTarget();
    }
    const auto [col, row] = *target;
    if (m_cells[row][col] == CELL_DECK) {
        m_cells[row][col] = CELL_HIT;
        if (IsSunk(col, row)) {
            RepaintRect(MarkSunk(col, row));
            return {*target, RESULT_KILL, {}};
        }
        RepaintCell(col, row);
        return {*target, RESULT_WOUND, {}};
    }
    m_cells[row][col] = CELL_MISS;
    RepaintCell(col, row);
    if (anchor) {
        return {*target, RESULT_FOLLOWUP_MISS, *anchor};
    }
    return {*target, RESULT_MISS, {}};
}

// Needs an open cell on the board; HasOpenCell guards every call.
CellPos CBoard::ChooseSearchTarget() const {
    ComputerMemory& memory = TheComputerMemory();
    if (!memory.searchColour) {
        memory.searchColour = ColourOfDraw(RandomBelow(BOARD_SIZE * BOARD_SIZE));
    }
    const int parity = *memory.searchColour % 2;
    const auto isOpen = [this](int r) {
        const CellPos cell = CellOfDraw(r);
        return IsOpenToComputer(m_cells[cell.row][cell.col]);
    };
    for (int pass = 1;; ++pass) {
        if (pass > COLOUR_ONLY_PASSES) {
            const int r = RandomBelow(BOARD_SIZE * BOARD_SIZE);
            if (isOpen(r)) {
                return CellOfDraw(r);
            }
        }
        const int r = RandomBelow(BOARD_SIZE * BOARD_SIZE);
        if (ColourOfDraw(r) % 2 == parity && isOpen(r)) {
            return CellOfDraw(r);
        }
    }
}

std::optional<CellPos> CBoard::FindFollowUpTarget(CellPos anchor) const {
    const auto isHit = [this](int col, int row) {
        return IsOnBoard(col, row) && m_cells[row][col] == CELL_HIT;
    };
    const auto tryWalks = [&](const auto& walks) -> std::optional<CellPos> {
        for (const Step step : walks) {
            const CellPos candidate = PastHits(anchor.col, anchor.row, step.col, step.row);
            if (IsFollowUpCandidate(candidate, step.col, step.row)) {
                return candidate;
            }
        }
        return std::nullopt;
    };
    const int col = anchor.col;
    const int row = anchor.row;
    if (isHit(col + 1, row) || isHit(col - 1, row)) {
        return tryWalks(HORIZONTAL_WALKS);
    }
    if (isHit(col, row + 1) || isHit(col, row - 1)) {
        return tryWalks(VERTICAL_WALKS);
    }
    return tryWalks(STRAIGHT_STEPS);
}

// Could the cell still be a deck of the wounded ship? Not when a deck lies
// diagonally beyond it or a sunk or hit deck straight beyond it: the cell would
// then touch another ship. The computer reads the true codes, intact decks too.
bool CBoard::IsFollowUpCandidate(CellPos cell, int stepCol, int stepRow) const {
    if (!IsOnBoard(cell.col, cell.row) || !IsOpenToComputer(m_cells[cell.row][cell.col])) {
        return false;
    }
    const int beyondCol = cell.col + stepCol;
    const int beyondRow = cell.row + stepRow;
    if (!IsOnBoard(beyondCol, beyondRow)) {
        return true;
    }
    const CellCode beyond = m_cells[beyondRow][beyondCol];
    if (beyond == CELL_SUNK || beyond == CELL_HIT) {
        return false;
    }
    return !HoldsDeck(beyondCol + stepRow, beyondRow + stepCol) &&
           !HoldsDeck(beyondCol - stepRow, beyondRow - stepCol);
}

bool CBoard::HoldsDeck(int col, int row) const {
    if (!IsOnBoard(col, row)) {
        return false;
    }
    const CellCode code = m_cells[row][col];
    return code == CELL_DECK || code == CELL_HIT || code == CELL_SUNK;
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
