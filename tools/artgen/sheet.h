#pragma once

#include "art.h"

#include <QImage>
#include <QString>

namespace artgen {

// A contact sheet for looking the art over: every file as read back from the resource folder, at
// its own size and four times enlarged, the pictures the window stretches as it shows them, and
// a mock-up of the window's top strip and boards, all on the tile colour.
QImage ContactSheet(const QString& resFolder, const ArtPieces& pieces);

} // namespace artgen
