// A small, fast pseudo-random sequence for the computer's own choices
// (SplitMix64): a seed fixes every value that follows, on every build.
#pragma once

#include <cstdint>

class FastRandom {
public:
    explicit FastRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // A value in 0 .. n-1, for n of at least 1.
    int Below(int n) {
        __extension__ using Wide = unsigned __int128;
        return static_cast<int>((static_cast<Wide>(Next()) * static_cast<unsigned>(n)) >> 64);
    }
    // A value in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t m_state;
};
