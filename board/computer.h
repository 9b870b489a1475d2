// The cells the computer may still fire at, whatever its level.
#pragma once

#include <cstdint>

// The computer may still fire at a cell of this code.
bool IsOpenToComputer(std::int16_t code);
