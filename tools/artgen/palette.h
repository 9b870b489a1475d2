#pragma once

#include <QColor>

namespace artgen {

// The window's background colour. It survives JPEG coding unchanged (the generator checks), so
// the bitmaps copied onto the tiled background use it for their own background.
constexpr QRgb ART_TILE = qRgb(79, 200, 229);

// Colours that the board and the side panel rely on.
constexpr QRgb ART_SHIP_BACKGROUND = qRgb(233, 195, 171);
constexpr QRgb ART_HULL = qRgb(127, 127, 191);
constexpr QRgb ART_PANEL = qRgb(67, 197, 224);

// The house colours of buttons, title and emblems.
constexpr QRgb ART_NAVY = qRgb(18, 52, 104);
constexpr QRgb ART_NAVY_DEEP = qRgb(8, 28, 64);
constexpr QRgb ART_GOLD = qRgb(255, 206, 84);
constexpr QRgb ART_GOLD_LIGHT = qRgb(255, 243, 176);
constexpr QRgb ART_IVORY = qRgb(244, 250, 255);
constexpr QRgb ART_SIGNAL_RED = qRgb(214, 52, 44);

} // namespace artgen
