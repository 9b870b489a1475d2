// The program's resources, embedded in the binary and looked up by numeric id:
// bitmaps, the cursor, the icon and the raw JPEG data of type "IMAGE".
//
// Every picture but the icon also comes painted at twice and three times its
// size for dense screens; scale picks the copy (1, 2 or 3). A larger bitmap
// or cursor comes with its device pixel ratio set to its scale, so that Qt
// and the surfaces take it for a picture of the natural size. A scale with no
// copy of its own gives the natural-size picture.
//
// The "IMAGE" pictures with words come painted for each language the game
// speaks; QLocale's default picks the set (see i18n/language.h), and a
// language without pictures of its own shows the game's own Russian ones.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QtGlobal>

#include <optional>

namespace platform {

// The scale of the art for a screen of this device pixel ratio: the nearest
// scale the art comes in that is not smaller, up to the largest there is.
int ArtScaleFor(qreal devicePixelRatio);

// A bitmap resource, or a null image when there is none with this id.
QImage LoadBitmapResource(int id, int scale = 1);
// The bytes of an "IMAGE" resource, or nothing when there is none.
std::optional<QByteArray> LoadImageResource(int id, int scale = 1);
// The same resource decoded (a null image when it is no picture). Read from
// the resource itself, its name tells the format, and only the JPEG plugin
// is loaded for it, where decoding the bytes would load and ask every image
// plugin there is.
// A picture a prefetch has decoded (ui/kit/prefetch.h) is taken from it.
std::optional<QImage> DecodeImageResource(int id, int scale = 1);
// The same, decoded here and now.
std::optional<QImage> DecodeImageResourceNow(int id, int scale = 1);
// A cursor resource with its hot spot.
QCursor LoadCursorResource(int id, int scale = 1);
QIcon LoadIconResource(int id);

} // namespace platform
