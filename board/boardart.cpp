/*
 * Loads board pictures on demand and caches them by scale. The accessors all go through one
 * lookup, which fills an empty slot with a complete set. The references handed out point into that
 * cache, so they must not outlive the CBoardArt object.
 */
#include "board/boardart.h"

#include "platform/resources.h"

#include <algorithm>

namespace {

constexpr int ID_CURSOR_AIM = 140;
constexpr int ID_BITMAP_HIT = 191;
// By vertical + 2 * length - 2; a one-deck ship always counts as upright.
constexpr std::array<int, CBoardArt::SHIP_PICTURES> ID_BITMAP_SHIPS = {129, 129, 135, 130,
                                                                       136, 131, 184, 183};

// The picture with every pixel of its background colour (that of its
// top-left pixel) made fully transparent.
QImage WithoutBackground(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    // A null image has no pixel to read the background from, so it is passed back as it is.
    if (keyed.isNull()) {
        return keyed;
    }
    // Read before the loop, which clears this very pixel. The mask leaves alpha out of the
    // comparison.
    const QRgb background = keyed.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & RGB_MASK) == background) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return keyed;
}

} // namespace

const CBoardArt::Set& CBoardArt::At(int scale) {
    const auto slot = static_cast<std::size_t>(std::clamp(scale, 1, 3) - 1);
    std::optional<Set>& set = m_sets[slot];
    if (!set) {
        // The slot counts as filled from here on, so a picture that comes back null is not loaded
        // again.
        set.emplace();
        for (std::size_t i = 0; i < set->ships.size(); ++i) {
            set->ships[i] = platform::LoadBitmapResource(ID_BITMAP_SHIPS[i], scale);
        }
        set->hit = WithoutBackground(platform::LoadBitmapResource(ID_BITMAP_HIT, scale));
        set->aim = platform::LoadCursorResource(ID_CURSOR_AIM, scale);
    }
    return *set;
}

const QImage& CBoardArt::Ship(int index, int scale) {
    // The index is not checked; it must be 0 to 7.
    return At(scale).ships[static_cast<std::size_t>(index)];
}

const QImage& CBoardArt::Hit(int scale) {
    return At(scale).hit;
}

const QCursor& CBoardArt::AimCursor(int scale) {
    return At(scale).aim;
}
