/*
 * Moves a rectangle onto nearby area edges, testing right and bottom first and left and top last.
 */
#include "snapping.h"

namespace {

bool IsNear(int edge, int areaEdge) {
    // Both limits count: for an area edge at 0, -10 and 10 are near, 11 is not.
    return edge >= areaEdge - SNAP_PIXELS && edge <= areaEdge + SNAP_PIXELS;
}

} // namespace

// Right and bottom are the first pixel beyond the window and the area.
QRect SnapToArea(QRect window, const QRect& area) {
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();
    if (IsNear(window.x() + window.width(), areaRight)) {
        window.moveLeft(areaRight - window.width());
    }
    if (IsNear(window.y() + window.height(), areaBottom)) {
        window.moveTop(areaBottom - window.height());
    }
    // Tests the position after any shift above, so this move has the last word.
    if (IsNear(window.x(), area.x())) {
        window.moveLeft(area.x());
    }
    if (IsNear(window.y(), area.y())) {
        window.moveTop(area.y());
    }
    return window;
}
