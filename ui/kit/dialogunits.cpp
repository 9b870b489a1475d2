/*
 * Turns dialog units into pixels with integer arithmetic, each coordinate and extent rounded on
 * its own.
 */
#include "dialogunits.h"

namespace platform {

namespace {

// value * numerator / denominator, rounded half away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    const int scaled = value * numerator;
    const int half = denominator / 2;
    // Division truncates towards zero, so a negative value is negated first: x = -3 gives -18,
    // then -((18 + 2) / 4) = -5.
    return scaled >= 0 ? (scaled + half) / denominator : -((-scaled + half) / denominator);
}

} // namespace

int DluToPixelsX(int x) {
    return ScaleRounded(x, 6, 4);
}

int DluToPixelsY(int y) {
    return ScaleRounded(y, 13, 8);
}

QRect DluToPixels(const QRect& units) {
    return QRect(DluToPixelsX(units.x()), DluToPixelsY(units.y()), DluToPixelsX(units.width()),
                 DluToPixelsY(units.height()));
}

QSize DluToPixels(const QSize& units) {
    return QSize(DluToPixelsX(units.width()), DluToPixelsY(units.height()));
}

} // namespace platform
