// The move log's line for one resolved shot, such as "ВЫ:[a5] - промах":
// the shooter, the cell as its row letter (rows run "abcdefghik", without j)
// and column number 1 to 10, and the outcome.
#pragma once

#include "board/boardtypes.h"

#include <string>

// The UTF-8 line for record; any result but a wound or a kill reads as a miss.
std::string FormatMoveLine(const MoveRecord& record);
