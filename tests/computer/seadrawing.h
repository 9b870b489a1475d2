// Cell sets and seen seas drawn as text rows from the top, each a string of
// cells from the left, for the fixtures of the fleet searches.
#pragma once

#include "seensea.h"

#include <string>
#include <vector>

// The cells drawn with symbol.
CellSet FromRows(const std::vector<std::string>& rows, char symbol = '#');

// A sea where only the ships drawn 'X' sank, each in its ring of water.
SeenSea SunkShips(const std::vector<std::string>& rows);
