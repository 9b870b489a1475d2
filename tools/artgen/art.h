#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace artgen {

// One picture of the game's resources: the file it is written to, relative to res/, and its
// pixels, already in the pixel format that file must have.
struct ArtPiece {
    QString path;
    QImage image;
};

using ArtPieces = std::vector<ArtPiece>;

// Every picture is painted at its natural size and again at twice and three times that, for
// screens with that many device pixels to a pixel; each is painted at its own size.
constexpr std::array<int, 3> ART_SCALES{1, 2, 3};

// The file of a picture under res/: folder/id.extension at its natural size, and folder/id@2x and
// folder/id@3x beside it for the larger ones. The larger bitmaps are PNG files, which keep them
// small and lossless; the JPEG pictures stay JPEG.
QString ArtPath(const char* folder, int id, const char* extension, int scale);

// Each painter paints its pictures at one scale.
// Ship pictures of the boards.
ArtPieces PaintShips(int scale);
// The hit burst and the aiming cursor.
ArtPieces PaintMarks(int scale);
// The window's tile, title and caption buttons.
ArtPieces PaintBackdrop(int scale);
// The About logo, and at the natural size the application icon and its sizes
// for the icon theme.
ArtPieces PaintEmblems(int scale);
// The normal and lit pictures of the four menu buttons.
ArtPieces PaintMenuButtons(int scale);

// The words of one menu button's pictures in one language, laid out as they are painted, in the
// pixels of the normal picture: the plaque they stand on, the motif they keep clear of, each
// line's extent, and the smallest letter size a line was drawn at (a long word is drawn smaller).
struct MenuButtonWords {
    QString folder; // under res/, "image" for the game's own pictures
    int id;         // the normal picture's
    QRectF plaque;
    QRectF motif;
    QStringList texts; // each line's
    std::vector<QRectF> lines;
    qreal smallestLetterSize;
};
std::vector<MenuButtonWords> LaidOutMenuButtonWords();

} // namespace artgen
