// The program's resources, embedded in the binary and looked up by numeric id:
// bitmaps, the cursor, the icon and the raw JPEG data of type "IMAGE".
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>

#include <optional>

namespace platform {

// A bitmap resource, or a null image when there is none with this id.
QImage LoadBitmapResource(int id);
// The bytes of an "IMAGE" resource, or nothing when there is none.
std::optional<QByteArray> LoadImageResource(int id);
// A cursor resource with its hot spot.
QCursor LoadCursorResource(int id);
QIcon LoadIconResource(int id);

} // namespace platform
