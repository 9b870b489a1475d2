#include "normalcomputer.h"

#include "computer.h"
#include "steps.h"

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

bool IsHit(const ITargetCells& board, int col, int row) {
    return IsOnBoard(col, row) && board.CodeAt({col, row}) == CELL_HIT;
}

bool HoldsDeck(const ITargetCells& board, int col, int row) {
    if (!IsOnBoard(col, row)) {
        return false;
    }
    const CellCode code = board.CodeAt({col, row});
    return code == CELL_DECK || code == CELL_HIT || code == CELL_SUNK;
}

// The first cell past the hits that follow the anchor in one direction, over
// at most the other decks of the longest ship; it may lie off the board.
CellPos PastHits(const ITargetCells& board, CellPos anchor, Step step) {
    CellPos cell{anchor.col + step.col, anchor.row + step.row};
    for (int hits = 0; hits < LONGEST_SHIP - 1 && IsHit(board, cell.col, cell.row); ++hits) {
        cell = {cell.col + step.col, cell.row + step.row};
    }
    return cell;
}

// Could the cell still be a deck of the wounded ship? Not when a deck lies
// diagonally beyond it or a sunk or hit deck straight beyond it: the cell would
// then touch another ship. This reads the true codes, intact decks too.
bool IsFollowUpCandidate(const ITargetCells& board, CellPos cell, Step step) {
    if (!IsOnBoard(cell.col, cell.row) || !IsOpenToComputer(board.CodeAt(cell))) {
        return false;
    }
    const int beyondCol = cell.col + step.col;
    const int beyondRow = cell.row + step.row;
    if (!IsOnBoard(beyondCol, beyondRow)) {
        return true;
    }
    const CellCode beyond = board.CodeAt({beyondCol, beyondRow});
    if (beyond == CELL_SUNK || beyond == CELL_HIT) {
        return false;
    }
    return !HoldsDeck(board, beyondCol + step.row, beyondRow + step.col) &&
           !HoldsDeck(board, beyondCol - step.row, beyondRow - step.col);
}

std::optional<CellPos> FindFollowUpTarget(const ITargetCells& board, CellPos anchor) {
    const auto tryWalks = [&](const auto& walks) -> std::optional<CellPos> {
        for (const Step step : walks) {
            const CellPos candidate = PastHits(board, anchor, step);
            if (IsFollowUpCandidate(board, candidate, step)) {
                return candidate;
            }
        }
        return std::nullopt;
    };
    const int col = anchor.col;
    const int row = anchor.row;
    if (IsHit(board, col + 1, row) || IsHit(board, col - 1, row)) {
        return tryWalks(HORIZONTAL_WALKS);
    }
    if (IsHit(board, col, row + 1) || IsHit(board, col, row - 1)) {
        return tryWalks(VERTICAL_WALKS);
    }
    return tryWalks(STRAIGHT_STEPS);
}

} // namespace

CellPos CNormalComputer::NextShot(const ITargetCells& board) {
    m_lastAnchor = m_memory.pendingTarget;
    m_memory.pendingTarget.reset();
    if (m_lastAnchor) {
        if (const std::optional<CellPos> target = FindFollowUpTarget(board, *m_lastAnchor)) {
            return *target;
        }
        // Only an anchor whose ship is gone can have no neighbour worth a shot.
        m_lastAnchor.reset();
    }
    return ChooseSearchTarget(board);
}

// A wound is followed up from the cell just hit; a miss while following up
// leaves the anchor for the next turn; a kill or a search miss starts anew.
void CNormalComputer::Notify(CellPos cell, ShotOutcome outcome) {
    switch (outcome) {
    case ShotOutcome::Wound:
        m_memory.pendingTarget = cell;
        break;
    case ShotOutcome::Miss:
        m_memory.pendingTarget = m_lastAnchor;
        break;
    case ShotOutcome::Kill:
        m_memory.pendingTarget.reset();
        break;
    }
}

CellPos CNormalComputer::ChooseSearchTarget(const ITargetCells& board) {
    if (!m_memory.searchColour) {
        m_memory.searchColour = ColourOfDraw(m_random.Below(BOARD_SIZE * BOARD_SIZE));
    }
    const int parity = *m_memory.searchColour % 2;
    const auto isOpen = [&board](int r) {
        return IsOpenToComputer(board.CodeAt(CellOfDraw(r)));
    };
    for (int pass = 1;; ++pass) {
        if (pass > COLOUR_ONLY_PASSES) {
            const int r = m_random.Below(BOARD_SIZE * BOARD_SIZE);
            if (isOpen(r)) {
                return CellOfDraw(r);
            }
        }
        const int r = m_random.Below(BOARD_SIZE * BOARD_SIZE);
        if (ColourOfDraw(r) % 2 == parity && isOpen(r)) {
            return CellOfDraw(r);
        }
    }
}
