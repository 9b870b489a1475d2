// What the computer opponent remembers for the whole run of the program. It
// belongs to no board and survives every board command and new game: a
// follow-up left unfinished when a game ended starts the next game's first
// shots, and the checkerboard colour is chosen once per run.
#pragma once

#include "board/board.h"

#include <cstdint>
#include <optional>

struct ComputerMemory {
    // The wounded cell from which the next turn's follow-up continues.
    std::optional<CellPos> pendingTarget;
    // Chosen at the first random search; only its parity is used.
    std::optional<int> searchColour;
};

ComputerMemory& TheComputerMemory();
// Forgets both, as at the start of the program.
void ResetComputerMemory();

// The computer may still fire at a cell of this code.
bool IsOpenToComputer(CellCode code);
