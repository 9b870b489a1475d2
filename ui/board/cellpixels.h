// The board window's pixels: a cell is 20 x 20 of them on screen. The board
// model counts in cells alone; its windows turn pixels into cells and back.
#pragma once

#include "boardtypes.h"

#include <QPoint>
#include <QRect>

constexpr int CELL_PIXELS = 20;

// The cell under a point of a board window; a point left or above the
// board's first cell lies in none of its cells.
inline CellPos CellAt(QPoint point) {
    return {point.x() < 0 ? -1 : point.x() / CELL_PIXELS,
            point.y() < 0 ? -1 : point.y() / CELL_PIXELS};
}

// The pixels that cover a block of cells.
inline QRect CellsRect(const CellSpan& cells) {
    return QRect(cells.left * CELL_PIXELS, cells.top * CELL_PIXELS,
                 (cells.right - cells.left + 1) * CELL_PIXELS,
                 (cells.bottom - cells.top + 1) * CELL_PIXELS);
}
