/*
 * Free functions seed and draw from one sequence, built at first use.
 */
#include "random.h"

int RandomSequence::Below(int n) {
    m_state = m_state * 214013u + 2531011u;
    // State 1 steps to 2745024; shifted, that is 41, so Below(4) gives 1.
    return static_cast<int>((m_state >> 16) & 0x7fffu) % n;
}

RandomSequence& BoardRandom() {
    static RandomSequence sequence;
    return sequence;
}

void SeedRandom(unsigned seed) {
    BoardRandom().Seed(seed);
}

int RandomBelow(int n) {
    return BoardRandom().Below(n);
}
