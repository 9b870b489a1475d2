// CBoardArt holds the pictures a board window draws with: the eight ship
// pictures, the hit burst with its background made transparent, and the
// aiming cursor, each set at the scale of the screen it is drawn for. A set
// is loaded the first time its scale is asked for and then kept.
#pragma once

#include <QCursor>
#include <QImage>

#include <array>
#include <optional>

class CBoardArt {
public:
    // By vertical + 2 * length - 2, vertical being 1 for an upright ship.
    static constexpr int SHIP_PICTURES = 8;

    const QImage& Ship(int index, int scale);
    // The burst alone: the picture's background is fully transparent.
    const QImage& Hit(int scale);
    const QCursor& AimCursor(int scale);

private:
    struct Set {
        std::array<QImage, SHIP_PICTURES> ships;
        QImage hit;
        QCursor aim;
    };
    const Set& At(int scale);

    std::array<std::optional<Set>, 3> m_sets;
};
