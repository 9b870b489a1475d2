// What a fuzz target checks: a property that fails stops the run, and
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdlib>

inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}
