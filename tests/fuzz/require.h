// What a fuzz target checks: a property that fails ends the run as a crash,
// which libFuzzer keeps as the input that shows it.
#pragma once

#include <cstdlib>

namespace fuzz {

inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace fuzz
