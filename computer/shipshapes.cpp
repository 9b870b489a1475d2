/*
 * Tabulates the cells each ship covers and blocks, and finds by bit shifts where a ship fits among
 * free cells. The constructor tries each length, lie and top-left cell, and leaves the entry empty
 * where the last deck would fall off the board. The anchor sets it builds also serve the shift
 * search, which cannot tell where a row ends.
 */
#include "shipshapes.h"

#include <algorithm>

const ShipShapes& ShipShapes::Get() {
    static const ShipShapes shapes;
    return shapes;
}

ShipShapes::ShipShapes() {
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        for (const Lie lie : {Lie::Lying, Lie::Upright}) {
            const int stepCol = lie == Lie::Lying ? 1 : 0;
            const int stepRow = 1 - stepCol;
            for (int row = 0; row < BOARD_SIZE; ++row) {
                for (int col = 0; col < BOARD_SIZE; ++col) {
                    const int lastCol = col + stepCol * (length - 1);
                    const int lastRow = row + stepRow * (length - 1);
                    if (lastCol >= BOARD_SIZE || lastRow >= BOARD_SIZE) {
                        continue;
                    }
                    ShipPlace& place =
                        m_places[length][static_cast<int>(lie)][CellSet::IndexOf(col, row)];
                    for (int deck = 0; deck < length; ++deck) {
                        place.decks.Add(col + stepCol * deck, row + stepRow * deck);
                    }
                    // The ring is cut off at the board's edge: a one-decker blocks nine cells in
                    // the open but four in a corner.
                    for (int r = std::max(row - 1, 0); r <= std::min(lastRow + 1, BOARD_SIZE - 1);
                         ++r) {
                        for (int c = std::max(col - 1, 0);
                             c <= std::min(lastCol + 1, BOARD_SIZE - 1); ++c) {
                            place.withRing.Add(c, r);
                        }
                    }
                    // An upright one-decker keeps its entry in m_places, but a walk over the
                    // anchors does not meet it.
                    if (length > 1 || lie == Lie::Lying) {
                        m_anchors[length][static_cast<int>(lie)].Add(col, row);
                    }
                }
            }
        }
    }
}

// A ship's decks all lie in free when its anchor and each cell after it do:
// shifting free back by a deck's distance lines that deck up with the anchor.
CellSet ShipShapes::FreeAnchors(int length, Lie lie, CellSet free) const {
    const int step = lie == Lie::Lying ? 1 : BOARD_SIZE;
    CellSet::Bits anchors = free.GetBits();
    for (int deck = 1; deck < length; ++deck) {
        anchors &= free.GetBits() >> (deck * step);
    }
    // The last cell of a row and the first of the next have neighbouring indices, so a lying
    // two-decker would seem to fit across them; the mask with Anchors drops such matches.
    return CellSet::FromBits(anchors) & Anchors(length, lie);
}
