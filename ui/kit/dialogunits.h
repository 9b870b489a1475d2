// Dialog units to pixels for the dialog font the game's templates were made
// for (a base unit of 6 x 13 pixels): x * 6 / 4 and y * 13 / 8, rounded.
// The main window's 322 x 206 units give its 483 x 335 client pixels.
#pragma once

#include <QRect>
#include <QSize>

namespace platform {

int DluToPixelsX(int x);
int DluToPixelsY(int y);
QRect DluToPixels(const QRect& units);
QSize DluToPixels(const QSize& units);

} // namespace platform
