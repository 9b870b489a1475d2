/*
 * Steps one Mersenne Twister, kept static between calls, for each seed.
 */
#include "runseed.h"

#include <random>

unsigned NextRunSeed() {
    static std::mt19937 stream{std::random_device{}()};
    return static_cast<unsigned>(stream());
}
