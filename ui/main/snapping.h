// Where the dragged main window lands: each of its edges that comes within
// SNAP_PIXELS of the same edge of the area a window may use lies on that edge.
#pragma once

#include <QRect>

constexpr int SNAP_PIXELS = 10; // how near an edge of the area pulls the window onto it

// window is the moved window's rectangle and area the part of its screen that
// the window manager leaves free (under a panel, less than the screen). Every
// shift keeps the size; the left and top edges win over the right and bottom.
QRect SnapToArea(QRect window, const QRect& area);
