/*
 * Loads the board's bitmaps and aiming cursor and derives the tinted, faded and transparent
 * pictures from them. Ship, Hit and AimCursor all go through At, which fills the set of a scale on
 * first use. They return references into that set, which is not refilled afterwards, so the
 * references last as long as the CBoardArt object does.
 */
#include "boardart.h"

#include "resources.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr int ID_CURSOR_AIM = 140;
constexpr int ID_BITMAP_HIT = 191;
// By vertical + 2 * length - 2; a one-deck ship always counts as upright.
constexpr std::array<int, CBoardArt::SHIP_PICTURES> ID_BITMAP_SHIPS = {129, 129, 135, 130,
                                                                       136, 131, 184, 183};
// A refused outline is blended halfway to red; a survivor greyed and faded.
const QColor REFUSED_TINT(220, 30, 30);
constexpr int REFUSED_TINT_PERCENT = 50;
constexpr int SURVIVOR_FADE_PERCENT = 55;

// The picture with every pixel of its background colour (that of its
// top-left pixel) made fully transparent.
QImage WithoutBackground(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    // A picture that failed to load has no top-left pixel to read, so it is returned null.
    if (keyed.isNull()) {
        return keyed;
    }
    // The mask drops the alpha byte, so pixels are compared by colour alone.
    const QRgb background = keyed.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            if ((keyed.pixel(x, y) & RGB_MASK) == background) {
                keyed.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return keyed;
}

// Each pixel blended toward colour by percent.
QImage Blended(const QImage& picture, const QColor& colour, int percent) {
    QImage blended = picture.convertToFormat(QImage::Format_RGB32);
    // Whole-number steps that stay between the two ends: 100 toward 220 by 50 percent gives 160,
    // and 0 toward 255 by 55 percent gives 140.
    const auto mix = [percent](int from, int to) {
        return from + (to - from) * percent / 100;
    };
    for (int y = 0; y < blended.height(); ++y) {
        for (int x = 0; x < blended.width(); ++x) {
            const QRgb from = blended.pixel(x, y);
            blended.setPixel(x, y,
                             qRgb(mix(qRed(from), colour.red()), mix(qGreen(from), colour.green()),
                                  mix(qBlue(from), colour.blue())));
        }
    }
    return blended;
}

// The picture in greys, then faded toward white.
QImage Faded(const QImage& picture) {
    // Greying comes first so that no hue survives the fade; Blended turns the grey picture back
    // into RGB before it writes pixels.
    return Blended(picture.convertToFormat(QImage::Format_Grayscale8), Qt::white,
                   SURVIVOR_FADE_PERCENT);
}

} // namespace

const CBoardArt::Set& CBoardArt::At(int scale) {
    // Scales outside 1 to 3 share the nearest slot: 0 uses the first, 5 the last.
    const auto slot = static_cast<std::size_t>(std::clamp(scale, 1, 3) - 1);
    std::optional<Set>& set = m_sets[slot];
    if (!set) {
        set.emplace();
        for (std::size_t i = 0; i < set->placed.size(); ++i) {
            // The other two looks are made from this picture, so it has to be loaded before them.
            set->placed[i] = platform::LoadBitmapResource(ID_BITMAP_SHIPS[i], scale);
            set->refused[i] = Blended(set->placed[i], REFUSED_TINT, REFUSED_TINT_PERCENT);
            set->survivors[i] = Faded(set->placed[i]);
        }
        set->hit = WithoutBackground(platform::LoadBitmapResource(ID_BITMAP_HIT, scale));
        set->aim = platform::LoadCursorResource(ID_CURSOR_AIM, scale);
    }
    return *set;
}

const QImage& CBoardArt::Ship(int index, ShipLook look, int scale) {
    const Set& set = At(scale);
    const Ships& ships = look == ShipLook::Refused    ? set.refused
                         : look == ShipLook::Survivor ? set.survivors
                                                      : set.placed;
    // The index is not checked here and must be 0 to 7; CField::DrawShip turns others away before
    // it calls.
    return ships[static_cast<std::size_t>(index)];
}

const QImage& CBoardArt::Hit(int scale) {
    return At(scale).hit;
}

const QCursor& CBoardArt::AimCursor(int scale) {
    return At(scale).aim;
}
