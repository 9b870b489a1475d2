// CBoardArt holds the pictures a board window draws with: the eight ship
// pictures in each of their looks, the hit burst with its background made
// transparent, and the aiming cursor, each set at the scale of the screen it
// is drawn for. A set is loaded the first time its scale is asked for and
// then kept.
#pragma once

#include <QCursor>
#include <QImage>

#include <array>
#include <optional>

class CBoardArt {
public:
    // By vertical + 2 * length - 2, vertical being 1 for an upright ship.
    static constexpr int SHIP_PICTURES = 8;

    // A ship as placed, as an outline that cannot stand where it is, or as
    // the computer's survivor after a loss.
    enum class ShipLook { Placed, Refused, Survivor };

    const QImage& Ship(int index, ShipLook look, int scale);
    // The burst alone: the picture's background is fully transparent.
    const QImage& Hit(int scale);
    const QCursor& AimCursor(int scale);

private:
    using Ships = std::array<QImage, SHIP_PICTURES>;
    struct Set {
        Ships placed;
        // The same pictures tinted for a refused outline and faded for
        // survivors.
        Ships refused;
        Ships survivors;
        QImage hit;
        QCursor aim;
    };
    const Set& At(int scale);

    std::array<std::optional<Set>, 3> m_sets;
};
