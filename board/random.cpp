#include "board/random.h"

#include <cstdint>

namespace {

std::uint32_t g_state = 1; // the C runtime's sequence before any seeding

} // namespace

void SeedRandom(unsigned seed) {
    g_state = seed;
}

int RandomBelow(int n) {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7fffu) % n;
}
