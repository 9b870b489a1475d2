/*
 * Composes one large picture for looking over the generated art. ContactSheet takes only the paths
 * from the pieces and reads the pictures back from the resource folder, so the files must be saved
 * before it is called. It first works out the place of each picture, then makes a sheet tall
 * enough, and only then paints. Below the labelled pictures come mock-ups of the game window,
 * which WindowMockup puts together from the files of one scale, with a MockBoard for each of the
 * two boards.
 */
#include "sheet.h"

#include "effects.h"
#include "lettering.h"
#include "palette.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace artgen {

namespace {

// One labelled picture of the sheet; its place is kept under the same index in a separate list.
struct View {
    QString label;
    QImage image;
};

// A file that cannot be read gives a null image, which shows on the sheet with the size 0x0 in its
// label. The common format has an alpha channel, which MockBoard needs to clear pixels.
QImage Read(const QString& resFolder, const QString& path) {
    return QImage(resFolder + "/" + path).convertToFormat(QImage::Format_ARGB32);
}

// How many times a picture is enlarged beside itself: icons for the icon theme beyond 128 pixels
// are big enough as they are.
int Zoom(const QImage& image) {
    return image.width() > 128 ? 1 : 4;
}

// Ignores the aspect ratio, to show a picture as it looks when the window forces it into a fixed
// area.
QImage Stretched(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A drawn board cell grid at origin with ships, hit marks, misses and sunk rings, as the board
// window paints them.
class MockBoard {
public:
    // Draws the empty grid at once, so whatever is added later lies on top. The painter is held by
    // reference and must stay active as long as the board is used.
    MockBoard(QPainter& painter, QPoint origin, const QString& resFolder, int scale)
        : m_painter(painter), m_origin(origin), m_resFolder(resFolder), m_scale(scale) {
        QImage burst = Read(resFolder, ArtPath("bitmap", 191, "bmp", scale));
        // The top left pixel gives the background colour, and pixels that match it exactly become
        // transparent. This works because the bitmap is stored without loss.
        const QRgb key = burst.pixel(0, 0);
        for (int y = 0; y < burst.height(); ++y) {
            for (int x = 0; x < burst.width(); ++x) {
                if (burst.pixel(x, y) == key) {
                    burst.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
            }
        }
        // Lets the enlarged bitmap be drawn at its unscaled size when it is placed by a point
        // alone, as Hit does.
        burst.setDevicePixelRatio(scale);
        m_burst = burst;
        // Set here for each board, because Miss leaves the painter with a red pen.
        m_painter.setPen(Qt::black);
        // Lines run along the left and top of the cells, 20 pixels apart, which leaves 19 by 19
        // pixels free inside a cell. The right and bottom edges of the board stay open.
        for (int i = 0; i < 10; ++i) {
            m_painter.drawLine(m_origin + QPoint(0, 20 * i), m_origin + QPoint(199, 20 * i));
            m_painter.drawLine(m_origin + QPoint(20 * i, 0), m_origin + QPoint(20 * i, 199));
        }
    }

    // Fills the cells but spares the grid lines around them: a ship of 4 by 1 covers 79 by 19
    // pixels. The source area is the same size times the scale, 158 by 38 at scale 2, so the
    // picture's pixels are neither stretched nor squeezed in relation to the file.
    void Ship(int id, int col, int row, int cols, int rows) {
        const QImage picture = Read(m_resFolder, ArtPath("bitmap", id, "bmp", m_scale));
        m_painter.drawImage(
            QRectF(Cell(col, row) + QPoint(1, 1), QSize(20 * cols - 1, 20 * rows - 1)), picture,
            QRectF(0, 0, (20 * cols - 1) * m_scale, (20 * rows - 1) * m_scale));
    }
    void Hit(int col, int row) { m_painter.drawImage(Cell(col, row), m_burst); }
    void Miss(int col, int row) {
        m_painter.setPen(QColor(255, 0, 0));
        const QPoint corner = Cell(col, row);
        m_painter.drawLine(corner, corner + QPoint(20, 20));
        m_painter.drawLine(corner + QPoint(0, 20), corner + QPoint(20, 0));
    }
    // Darkens a single cell inside its grid lines; the caller goes round the ship cell by cell.
    void Ring(int col, int row) {
        m_painter.fillRect(QRect(Cell(col, row) + QPoint(1, 1), QSize(19, 19)), QColor(22, 60, 84));
    }
    QPoint Cell(int col, int row) const { return m_origin + QPoint(20 * col, 20 * row); }

private:
    QPainter& m_painter;
    QPoint m_origin;
    QString m_resFolder;
    int m_scale;
    QImage m_burst;
};

// The window's top strip and boards from the files of one scale, at that many pixels a pixel.
QImage WindowMockup(const QString& resFolder, int scale) {
    const int width = 483;
    // Everything below is placed in the unscaled pixels of a 483 by 335 window, whichever scale
    // the files have.
    QImage window = NewCanvas(QSize(width, 335), QColor(ART_TILE), scale);
    QPainter painter(&window);
    const auto picture = [&](const char* folder, int id, const char* extension) {
        return Read(resFolder, ArtPath(folder, id, extension, scale));
    };
    // Fixed target areas stretch the pictures as needed; the first button's 98 by 88 becomes 103
    // by 88. Of the four buttons, 169 is a lit picture and the others are normal ones.
    painter.drawImage(QRect(170, 1, 130, 19), picture("image", 178, "jpg"));
    painter.drawImage(QRect(width - 21, 1, 20, 20), picture("bitmap", 193, "bmp"));
    painter.drawImage(QRect(width - 45, 1, 20, 20), picture("bitmap", 194, "bmp"));
    painter.drawImage(QRect(width - 69, 1, 20, 20), picture("bitmap", 192, "bmp"));
    painter.drawImage(QRect(width - 93, 1, 20, 20), picture("bitmap", 198, "bmp"));
    painter.drawImage(QRect(0, 0, 103, 88), picture("image", 165, "jpg"));
    painter.drawImage(QRect(105, 20, 112, 65), picture("image", 167, "jpg"));
    painter.drawImage(QRect(220, 18, 142, 68), picture("image", 169, "jpg"));
    painter.drawImage(QRect(365, 20, 118, 58), picture("image", 177, "jpg"));

    MockBoard own(painter, QPoint(30, 100), resFolder, scale);
    own.Ship(184, 0, 0, 4, 1);
    own.Ship(131, 6, 2, 1, 3);
    own.Ship(136, 1, 4, 3, 1);
    own.Ship(135, 5, 7, 2, 1);
    own.Ship(130, 9, 0, 1, 2);
    own.Ship(130, 0, 7, 1, 2);
    own.Ship(129, 8, 5, 1, 1);
    own.Ship(129, 3, 9, 1, 1);
    own.Ship(129, 9, 9, 1, 1);
    own.Ship(135, 3, 2, 2, 1);
    own.Hit(1, 0);
    own.Hit(2, 0);
    own.Hit(6, 3);
    own.Miss(4, 6);
    own.Miss(7, 0);

    // The second board starts 30 pixels to the right of the first, which ends at 230.
    MockBoard enemy(painter, QPoint(260, 100), resFolder, scale);
    // Two rows of five and one cell at either end, twelve in all, surround the ship in columns 2
    // to 4 of row 4. The ship is drawn before its hits, or it would hide them.
    for (int col = 1; col <= 5; ++col) {
        enemy.Ring(col, 3);
        enemy.Ring(col, 5);
    }
    enemy.Ring(1, 4);
    enemy.Ring(5, 4);
    enemy.Ship(136, 2, 4, 3, 1);
    for (int col = 2; col <= 4; ++col) {
        enemy.Hit(col, 4);
    }
    enemy.Hit(7, 7);
    enemy.Miss(0, 0);
    enemy.Miss(8, 2);
    enemy.Miss(6, 8);
    const QPoint aim = enemy.Cell(7, 6) + QPoint(10, 10);
    QImage sight = picture("cursor", 140, "png");
    sight.setDevicePixelRatio(scale);
    // Puts the point (15, 16) of the cursor picture on the middle of the cell, here (410, 230).
    painter.drawImage(aim - QPoint(15, 16), sight);
    painter.end();
    return window;
}

} // namespace

QImage ContactSheet(const QString& resFolder, const ArtPieces& pieces) {
    std::vector<View> views;
    for (const ArtPiece& piece : pieces) {
        if (piece.path.contains('@')) {
            continue; // the larger pictures show in the mock-ups below
        }
        const QImage image = Read(resFolder, piece.path);
        views.push_back(
            {QString("%1  %2x%3").arg(piece.path).arg(image.width()).arg(image.height()), image});
    }
    views.push_back(
        {"165 as shown 103x88", Stretched(Read(resFolder, "image/165.jpg"), {103, 88})});
    views.push_back(
        {"166 as shown 103x88", Stretched(Read(resFolder, "image/166.jpg"), {103, 88})});
    views.push_back(
        {"178 as shown 130x19", Stretched(Read(resFolder, "image/178.jpg"), {130, 19})});

    const int sheetWidth = 1600;
    const int gap = 14;
    const int labelHeight = 16;
    const int labelWidth = 190;
    // A first pass only gathers positions, since the sheet's height must be known before there is
    // anything to paint on.
    std::vector<QPoint> places;
    QPoint cursor(gap, gap);
    int rowHeight = 0;
    for (const View& view : views) {
        const int zoom = Zoom(view.image);
        // Room for the picture, a gap and its enlarged copy side by side, but no less than a label
        // needs. A 20 by 20 icon takes 20 * 5 + 14 = 114, raised to 190, and is 16 + 80 = 96 high.
        const QSize block(std::max(view.image.width() * (zoom + 1) + gap, labelWidth),
                          labelHeight + view.image.height() * zoom);
        // Starts a new row below the tallest block of the current one.
        if (cursor.x() + block.width() > sheetWidth) {
            cursor = QPoint(gap, cursor.y() + rowHeight + gap);
            rowHeight = 0;
        }
        places.push_back(cursor);
        cursor.rx() += block.width() + 2 * gap;
        rowHeight = std::max(rowHeight, block.height());
    }
    const QImage mockup = WindowMockup(resFolder, 1);
    const int mockupTop = cursor.y() + rowHeight + 2 * gap;
    std::vector<QImage> larger;
    int largerHeight = 0;
    for (const int scale : ART_SCALES) {
        if (scale > 1) {
            larger.push_back(WindowMockup(resFolder, scale));
            largerHeight += labelHeight + larger.back().height() + gap;
        }
    }
    // The row above is as high as the enlarged mock-up, hence twice the height.
    const int largerTop = mockupTop + labelHeight + 2 * mockup.height() + gap;
    // The last of the larger mock-ups can widen the sheet, so ART_SCALES needs at least one scale
    // above 1, with the largest at the end.
    QImage sheet = NewCanvas(
        QSize(std::max(sheetWidth, larger.back().width() + 2 * gap), largerTop + largerHeight),
        QColor(ART_TILE));
    QPainter painter(&sheet);
    painter.setFont(ArtFont(FontFace::Sans, 12));
    for (size_t i = 0; i < views.size(); ++i) {
        const View& view = views[i];
        const QPoint at = places[i];
        // This pen also serves the captions after the loop. The loop always runs, as three
        // stretched views are added whatever the pieces are.
        painter.setPen(QColor(ART_NAVY_DEEP));
        painter.drawText(at + QPoint(0, 12), view.label);
        painter.drawImage(at + QPoint(0, labelHeight), view.image);
        painter.drawImage(QRect(at + QPoint(view.image.width() + gap, labelHeight),
                                view.image.size() * Zoom(view.image)),
                          view.image);
    }
    painter.drawText(QPoint(gap, mockupTop + 12), "window mock-up, 1x and 2x");
    painter.drawImage(QPoint(gap, mockupTop + labelHeight), mockup);
    // Shows the files of scale 1 enlarged twofold, for comparison with the mock-ups drawn from
    // larger files below.
    painter.drawImage(
        QRect(QPoint(mockup.width() + 2 * gap, mockupTop + labelHeight), mockup.size() * 2),
        mockup);
    int top = largerTop;
    for (QImage& view : larger) {
        painter.drawText(
            QPoint(gap, top + 12),
            QString("window mock-up from the %1x files").arg(qRound(view.devicePixelRatio())));
        // Without this the painter would shrink the mock-up to its unscaled size. It has to follow
        // the caption, which reads the scale from the same ratio.
        view.setDevicePixelRatio(1);
        painter.drawImage(QPoint(gap, top + labelHeight), view);
        top += labelHeight + view.height() + gap;
    }
    painter.end();
    return sheet;
}

} // namespace artgen
