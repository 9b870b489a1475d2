// A set of cells of one board as 100 bits, cell (col, row) at bit
// row * 10 + col, so the searches over whole fleets can test a ship against
// everything placed so far with one AND. The bits above the hundredth are
// always clear.
#pragma once

#include "boardtypes.h"

#include <bit>
#include <cstdint>

class CellSet {
public:
    __extension__ using Bits = unsigned __int128;

    constexpr CellSet() = default;
    static constexpr CellSet FromBits(Bits bits) { return CellSet(bits & AllBits()); }
    static constexpr CellSet All() { return CellSet(AllBits()); }
    static constexpr int IndexOf(int col, int row) { return row * BOARD_SIZE + col; }

    constexpr Bits GetBits() const { return m_bits; }
    constexpr bool Has(int index) const { return ((m_bits >> index) & 1) != 0; }
    constexpr bool Has(int col, int row) const { return Has(IndexOf(col, row)); }
    constexpr void Add(int index) { m_bits |= Bits{1} << index; }
    constexpr void Add(int col, int row) { Add(IndexOf(col, row)); }
    constexpr bool Empty() const { return m_bits == 0; }
    int Count() const {
        return std::popcount(static_cast<std::uint64_t>(m_bits)) +
               std::popcount(static_cast<std::uint64_t>(m_bits >> 64));
    }
    // The lowest cell in the set, which must not be empty.
    int First() const {
        const auto low = static_cast<std::uint64_t>(m_bits);
        return low != 0 ? std::countr_zero(low)
                        : 64 + std::countr_zero(static_cast<std::uint64_t>(m_bits >> 64));
    }
    // The n-th cell from the lowest, counting from 0; n is below Count().
    int Nth(int n) const;

    template <typename Visit> void ForEach(Visit visit) const {
        for (Bits bits = m_bits; bits != 0; bits &= bits - 1) {
            const auto low = static_cast<std::uint64_t>(bits);
            visit(low != 0 ? std::countr_zero(low)
                           : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64)));
        }
    }

    constexpr CellSet operator|(CellSet other) const { return CellSet(m_bits | other.m_bits); }
    constexpr CellSet operator&(CellSet other) const { return CellSet(m_bits & other.m_bits); }
    constexpr CellSet operator~() const { return CellSet(~m_bits & AllBits()); }
    constexpr CellSet& operator|=(CellSet other) {
        m_bits |= other.m_bits;
        return *this;
    }
    constexpr CellSet& operator&=(CellSet other) {
        m_bits &= other.m_bits;
        return *this;
    }
    constexpr CellSet Without(CellSet other) const { return CellSet(m_bits & ~other.m_bits); }
    friend constexpr bool operator==(CellSet, CellSet) = default;

private:
    constexpr explicit CellSet(Bits bits) : m_bits(bits) {}
    static constexpr Bits AllBits() { return (Bits{1} << (BOARD_SIZE * BOARD_SIZE)) - 1; }

    Bits m_bits = 0;
};

inline int CellSet::Nth(int n) const {
    auto word = static_cast<std::uint64_t>(m_bits);
    int base = 0;
    if (const int low = std::popcount(word); n >= low) {
        n -= low;
        word = static_cast<std::uint64_t>(m_bits >> 64);
        base = 64;
    }
    for (int width = 32; width >= 8; width /= 2) {
        const std::uint64_t part = word & ((std::uint64_t{1} << width) - 1);
        if (const int count = std::popcount(part); n >= count) {
            n -= count;
            word >>= width;
            base += width;
        }
    }
    for (; n > 0; --n) {
        word &= word - 1;
    }
    return base + std::countr_zero(word);
}
