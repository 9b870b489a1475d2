#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

// One picture of the game's resources: the file it is written to, relative to res/, and its
// pixels, already in the pixel format that file must have.
struct ArtPiece {
    QString path;
    QImage image;
};

using ArtPieces = std::vector<ArtPiece>;

// Ship pictures of the boards.
ArtPieces PaintShips();
// The hit burst and the aiming cursor.
ArtPieces PaintMarks();
// The window's tile, title and caption buttons.
ArtPieces PaintBackdrop();
// The About logo, the application icon and its sizes for the icon theme.
ArtPieces PaintEmblems();
// The normal and lit pictures of the four menu buttons.
ArtPieces PaintMenuButtons();

} // namespace artgen
