// The pictures of the statistics page, painted in the page's layout pixels
// onto any painter (the page's widgets, or an off-screen image in a test):
// the plot of the shots of the last wins at each level with their trend
// lines, and a heat map on a board of 10 x 10 cells of 20 pixels like the
// game's own, with its row letters on the left and its column numbers above.
#pragma once

#include "cellpixels.h"
#include "gamestats.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>

// The plot's colour of each computer level, easy, normal and hard in turn.
QColor LevelColour(int levelIndex);
inline constexpr int PLOT_MOST_SHOTS = BOARD_SIZE * BOARD_SIZE;
inline constexpr int PLOT_LEAST_SHOTS = FLEET_DECKS;

// The plot in area: shots (20 to 100) up, the last wins left to right, a
// line with a dot a win for each level and its trend dashed over it.
void PaintShotsPlot(QPainter& painter, const QRect& area, const std::array<ShotsTrend, 3>& levels);

// Where on the plot in area the i-th of count wins with shots stands.
QPointF PlotPoint(const QRect& area, int i, int count, double shots);

// The labelled board's size, and where its cells start inside it.
inline constexpr int HEAT_LABELS = 15;
inline constexpr int HEAT_BOARD = BOARD_SIZE * CELL_PIXELS;
QSize HeatMapSize();
// The board with its labels at origin: each cell the more strongly hot the
// more often it held something, blank where it never did; tile is the
// game's sea, drawn under the cells.
void PaintHeatMap(QPainter& painter, QPoint origin, const HeatMap& heat, QColor hot,
                  const QImage& tile);
// The colour of a cell that held something count times, hottest the most.
QColor HeatColour(QColor hot, int count, int hottest);
