// What a player has seen of the board it fires at: where its shots fell,
// which ships sank and which are still afloat. Read from the board as a
// player sees it, so it holds nothing the player was not told.
#pragma once

#include "cellset.h"
#include "computerplayer.h"

#include <array>

struct SeenSea {
    CellSet water; // misses and the rings of sunk ships: no deck there
    CellSet hits;  // hit decks of ships still afloat
    CellSet sunk;  // decks of sunk ships
    // Ships of each length still afloat.
    std::array<int, LONGEST_SHIP + 1> afloat{};

    // Cells not fired at and not known to be water.
    CellSet Unknown() const { return ~(water | hits | sunk); }
};

SeenSea ReadSeenSea(const ITargetCells& board);

// The unknown cells beside the hits, where a wounded ship may go on.
CellSet BesideHits(const SeenSea& sea);

// The cell of a CellSet index.
inline CellPos CellAt(int index) {
    return {index % BOARD_SIZE, index / BOARD_SIZE};
}
