// The game's five sounds, each made from the pieces of synth.h.
#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace soundgen {

struct Recipe {
    std::string file; // under res/sound/
    Samples (*make)();
};

// A splash of water for a miss, a gun's thump on a hull for a hit, a heavier
// blast with a rumble for a sunk ship, a rising call for a win and a falling
// one for a loss.
const std::vector<Recipe>& Recipes();

} // namespace soundgen
