// Every place a ship of each length can stand on the board, as cell sets:
// its decks, and its decks with the ring around them, where no other ship
// may lie. A ship stands lying (its decks run right from the anchor) or
// upright (they run down); a one-decker only lying, so each place is counted
// once. Built once, read by the fleet searches of the computer.
#pragma once

#include "cellset.h"

#include <array>

enum class Lie { Lying, Upright };

struct ShipPlace {
    CellSet decks;
    CellSet withRing;
};

// A ship of a fleet: its length and where and how it lies. A one-decker
// always lies.
struct ShipOnBoard {
    int length;
    Lie lie;
    int anchor; // its top-left deck

    friend bool operator==(const ShipOnBoard&, const ShipOnBoard&) = default;
};

class ShipShapes {
public:
    static const ShipShapes& Get();

    const ShipPlace& At(int length, Lie lie, int anchor) const {
        return m_places[length][static_cast<int>(lie)][anchor];
    }
    // The anchors from which a ship of the length fits on the board.
    CellSet Anchors(int length, Lie lie) const { return m_anchors[length][static_cast<int>(lie)]; }
    // The anchors from which a ship of the length lies wholly within free.
    CellSet FreeAnchors(int length, Lie lie, CellSet free) const;

private:
    ShipShapes();

    static constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;
    std::array<std::array<std::array<ShipPlace, CELLS>, 2>, LONGEST_SHIP + 1> m_places{};
    std::array<std::array<CellSet, 2>, LONGEST_SHIP + 1> m_anchors{};
};

// The fleet's ships of each length: none of length 0, four one-deckers, three
// two-deckers, two three-deckers, one four-decker.
inline constexpr std::array<int, LONGEST_SHIP + 1> FLEET_SHIPS_OF_LENGTH{0, 4, 3, 2, 1};
