// The pseudo-random sequence of the board: a random fleet placement seeds it
// and the normal computer's shots draw from it, so a seed fixes the fleet and
// every shot that follows. It is the linear congruential generator of the
// classic Windows C runtime, which makes a seed give the same sequence on
// every build. The program has one, used on the user-interface thread only;
// a benchmark that plays games side by side gives each game its own.
#pragma once

#include <cstdint>

class RandomSequence {
public:
    void Seed(unsigned seed) { m_state = seed; }
    // A value in 0 .. n-1, for n from 1 to 32768.
    int Below(int n);

private:
    std::uint32_t m_state = 1; // the C runtime's sequence before any seeding
};

// The program's one sequence.
RandomSequence& BoardRandom();

void SeedRandom(unsigned seed);
int RandomBelow(int n);
