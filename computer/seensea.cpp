/*
 * Sorts the codes of a board into sets of cells and works out from them which ships still float.
 * One pass over the board fills the sets, then the sunk cells are grouped into ships and each is
 * taken off the count of a full fleet. The search for cells beside hits works on that result alone
 * and does not read the board again.
 */
#include "seensea.h"

#include "shipshapes.h"
#include "steps.h"

namespace {

// A sunk ship's length from its top-left deck: sunk ships never touch, so
// its decks run right or down from there.
int SunkLengthFrom(const CellSet& sunk, int col, int row) {
    int length = 1;
    while (col + length < BOARD_SIZE && sunk.Has(col + length, row)) {
        ++length;
    }
    // A run to the right settles the length; a run of one may still be the top of an upright ship,
    // so the cells below are tried next.
    if (length > 1) {
        return length;
    }
    while (row + length < BOARD_SIZE && sunk.Has(col, row + length)) {
        ++length;
    }
    return length;
}

} // namespace

SeenSea ReadSeenSea(const ITargetCells& board) {
    SeenSea sea;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            switch (board.CodeAt({col, row})) {
            case CELL_MISS:
            case CELL_SUNK_BORDER:
                sea.water.Add(col, row);
                break;
            case CELL_HIT:
                sea.hits.Add(col, row);
                break;
            case CELL_SUNK:
                sea.sunk.Add(col, row);
                break;
            // A code not listed above joins no set, so Unknown() reports the cell; that includes
            // CELL_DECK, should the board show it.
            default:
                break;
            }
        }
    }
    sea.afloat = FLEET_SHIPS_OF_LENGTH;
    CellSet counted;
    // This needs ForEach to go by rising index, so that the first uncounted cell of a ship is its
    // top-left deck. Its other decks are then marked as counted and skipped.
    sea.sunk.ForEach([&](int index) {
        if (counted.Has(index)) {
            return;
        }
        const int col = index % BOARD_SIZE;
        const int row = index / BOARD_SIZE;
        const int length = SunkLengthFrom(sea.sunk, col, row);
        const bool lying = col + 1 < BOARD_SIZE && sea.sunk.Has(col + 1, row);
        for (int deck = 0; deck < length; ++deck) {
            counted.Add(lying ? col + deck : col, lying ? row : row + deck);
        }
        // The length is tested first because a longer run would index past the end of afloat.
        if (length <= LONGEST_SHIP && sea.afloat[length] > 0) {
            --sea.afloat[length];
        }
    });
    return sea;
}

CellSet BesideHits(const SeenSea& sea) {
    const CellSet unknown = sea.Unknown();
    CellSet beside;
    sea.hits.ForEach([&](int cell) {
        const CellPos hit = CellAt(cell);
        for (const Step step : STRAIGHT_STEPS) {
            const int col = hit.col + step.col;
            const int row = hit.row + step.row;
            if (IsOnBoard(col, row) && unknown.Has(col, row)) {
                beside.Add(col, row);
            }
        }
    });
    return beside;
}
