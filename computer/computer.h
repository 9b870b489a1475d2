// The cells the computer may still fire at, whatever its level.
#pragma once

#include "boardtypes.h"

// The computer may still fire at a cell of this code.
bool IsOpenToComputer(CellCode code);
