/*
 * Parses text rows into cell sets, and derives from sunk decks the water around them and the ships
 * left afloat.
 */
#include "seadrawing.h"

#include "fleetlayouts.h"

CellSet FromRows(const std::vector<std::string>& rows, char symbol) {
    CellSet cells;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // Rows may be short or missing; undrawn cells stay out of the set.
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c) {
            if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == symbol) {
                cells.Add(c, r);
            }
        }
    }
    return cells;
}

SeenSea SunkShips(const std::vector<std::string>& rows) {
    SeenSea sea;
    sea.sunk = FromRows(rows, 'X');
    sea.afloat = FLEET_SHIPS_OF_LENGTH;
    for (const ShipOnBoard& ship : ShipsOf(sea.sunk)) {
        const ShipPlace& place = ShipShapes::Get().At(ship.length, ship.lie, ship.anchor);
        sea.water |= place.withRing.Without(place.decks);
        // Indexed by ship length: a lone XX takes one from afloat[2].
        --sea.afloat[static_cast<std::size_t>(ship.length)];
    }
    return sea;
}
