/*
 * Paints the shots plot and the heat maps with QPainter. PlotPoint alone turns a win's index and
 * its shots into a point; the grid lines, dots, curves and trends go through it, so they stay
 * aligned. PaintHeatMap lays sea, heat, grid and labels over one another in that order, with
 * HeatColour setting the strength of each cell. Both painting functions save the painter first and
 * restore it last, so the caller's pen, brush and hints survive.
 */
#include "statspictures.h"

#include "rowletters.h"

#include <QPainterPath>

#include <algorithm>

namespace {

constexpr std::array<QColor, 3> LEVEL_COLOURS = {QColor(30, 140, 50), QColor(30, 80, 200),
                                                 QColor(200, 40, 40)};
const QColor GRID_COLOUR(0, 0, 0);
const QColor AXIS_COLOUR(60, 60, 60);
constexpr int PLOT_MARGIN_LEFT = 28;
constexpr int PLOT_MARGIN_BOTTOM = 16;
constexpr int DOT_RADIUS = 2;
// A cell that held something at least once is never fainter than this.
constexpr int LEAST_ALPHA = 50;

} // namespace

QColor LevelColour(int levelIndex) {
    return LEVEL_COLOURS[static_cast<std::size_t>(levelIndex)];
}

// The margins take 28 pixels on the left, 16 at the bottom and 6 on the other two sides. Shots are
// clamped to the scale first: on a scale of 20 to 100, 60 stands halfway up and 110 at the top. A
// single win goes to the middle, as count - 1 would divide by zero.
QPointF PlotPoint(const QRect& area, int i, int count, double shots) {
    const double left = area.left() + PLOT_MARGIN_LEFT;
    const double width = area.width() - PLOT_MARGIN_LEFT - 6;
    const double bottom = area.bottom() - PLOT_MARGIN_BOTTOM;
    const double height = area.height() - PLOT_MARGIN_BOTTOM - 6;
    const double x = count > 1 ? left + width * i / (count - 1) : left + width / 2;
    const double clamped = std::clamp(shots, double{PLOT_LEAST_SHOTS}, double{PLOT_MOST_SHOTS});
    return {x,
            bottom - height * (clamped - PLOT_LEAST_SHOTS) / (PLOT_MOST_SHOTS - PLOT_LEAST_SHOTS)};
}

void PaintShotsPlot(QPainter& painter, const QRect& area, const std::array<ShotsTrend, 3>& levels) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, Qt::white);
    painter.setPen(AXIS_COLOUR);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    std::size_t most = 0;
    for (const ShotsTrend& level : levels) {
        most = std::max(most, level.shots.size());
    }
    // At least 2, so that the grid lines span the full width even with no wins; with 1 both their
    // ends would fall on the middle.
    const int count = static_cast<int>(std::max<std::size_t>(most, 2));
    for (int shots = PLOT_LEAST_SHOTS; shots <= PLOT_MOST_SHOTS; shots += 20) {
        const QPointF left = PlotPoint(area, 0, count, shots);
        const QPointF right = PlotPoint(area, count - 1, count, shots);
        painter.setPen(QPen(QColor(220, 220, 220), 1));
        painter.drawLine(left, right);
        painter.setPen(AXIS_COLOUR);
        painter.drawText(QRectF(area.left(), left.y() - 7, PLOT_MARGIN_LEFT - 4, 14),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(shots));
    }
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const ShotsTrend& trend = levels[level];
        const int wins = static_cast<int>(trend.shots.size());
        // Each level's wins end at the right edge: the newest stand together.
        const int offset = count - std::max(wins, 1);
        const QColor colour = LevelColour(static_cast<int>(level));
        QPainterPath line;
        for (int i = 0; i < wins; ++i) {
            // With 10 places and 4 wins the offset is 6, so these wins take places 6 to 9.
            const QPointF at =
                PlotPoint(area, offset + i, count, trend.shots[static_cast<std::size_t>(i)]);
            i == 0 ? line.moveTo(at) : line.lineTo(at);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, DOT_RADIUS, DOT_RADIUS);
        }
        // Without this drawPath would fill the curve with the brush of the dots.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 1.5));
        painter.drawPath(line);
        // The trend starts at the oldest win and changes by slope a win: first 60 and slope -2
        // over 5 wins end at 52.
        if (wins >= 2) {
            painter.setPen(QPen(colour, 1, Qt::DashLine));
            painter.drawLine(
                PlotPoint(area, offset, count, trend.first),
                PlotPoint(area, offset + wins - 1, count, trend.first + trend.slope * (wins - 1)));
        }
    }
    painter.restore();
}

QSize HeatMapSize() {
    return {HEAT_LABELS + HEAT_BOARD + 1, HEAT_LABELS + HEAT_BOARD + 1};
}

// Alpha runs from just above LEAST_ALPHA to 255 at the hottest cell: 1 of 4 gives 50 + 205 * 1 / 4
// = 101. The product comes before the integer division, which would otherwise give 0 below the
// hottest; count must not exceed hottest.
QColor HeatColour(QColor hot, int count, int hottest) {
    if (count <= 0 || hottest <= 0) {
        return Qt::transparent;
    }
    hot.setAlpha(LEAST_ALPHA + (255 - LEAST_ALPHA) * count / hottest);
    return hot;
}

void PaintHeatMap(QPainter& painter, QPoint origin, const HeatMap& heat, QColor hot,
                  const QImage& tile) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect board(origin + QPoint(HEAT_LABELS, HEAT_LABELS), QSize(HEAT_BOARD, HEAT_BOARD));
    if (!tile.isNull()) {
        painter.drawTiledPixmap(board, QPixmap::fromImage(tile));
    } else {
        painter.fillRect(board, Qt::white);
    }
    const int hottest = heat.Hottest();
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
        // Cells are numbered row by row: on a board 10 wide, cell 23 is column 3 of row 2, counted
        // from 0.
        const QRect at(board.topLeft() +
                           QPoint(cell % BOARD_SIZE * CELL_PIXELS, cell / BOARD_SIZE * CELL_PIXELS),
                       QSize(CELL_PIXELS, CELL_PIXELS));
        painter.fillRect(at, HeatColour(hot, heat.counts[static_cast<std::size_t>(cell)], hottest));
    }
    painter.setPen(GRID_COLOUR);
    // One line more than there are cells, to close the right and bottom edges; HeatMapSize adds a
    // pixel for it.
    for (int line = 0; line <= BOARD_SIZE; ++line) {
        const int offset = line * CELL_PIXELS;
        painter.drawLine(board.left() + offset, board.top(), board.left() + offset,
                         board.top() + HEAT_BOARD);
        painter.drawLine(board.left(), board.top() + offset, board.left() + HEAT_BOARD,
                         board.top() + offset);
    }
    const QString letters = i18n::RowLetters();
    for (int i = 0; i < BOARD_SIZE; ++i) {
        painter.drawText(QRect(origin.x(), board.top() + i * CELL_PIXELS, HEAT_LABELS, CELL_PIXELS),
                         Qt::AlignCenter, QString(letters.at(i)));
        painter.drawText(
            QRect(board.left() + i * CELL_PIXELS, origin.y(), CELL_PIXELS, HEAT_LABELS),
            Qt::AlignCenter, QString::number(i + 1));
    }
    painter.restore();
}
