/*
 * Maps sizes, rectangles and points between layout and window system pixels, and chooses, stores
 * and restores the zoom step. The choosing functions rely on ZOOM_STEPS being in ascending order.
 * Sizes and edges share one rounding, Edge, so the fit test measures exactly what ZoomedSize
 * returns.
 */
#include "zoom.h"

#include "usersettings.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const char* const ZOOM_KEY = "window/zoom";

bool Fits(QSize layout, QSize area, double zoom) {
    const QSize zoomed = ZoomedSize(layout, zoom);
    return zoomed.width() <= area.width() && zoomed.height() <= area.height();
}

int Edge(int v, double zoom) {
    return static_cast<int>(std::lround(v * zoom));
}

} // namespace

double LargestZoomFitting(QSize layout, QSize area) {
    double largest = ZOOM_STEPS.front();
    for (const double step : ZOOM_STEPS) {
        if (Fits(layout, area, step)) {
            largest = step;
        }
    }
    return largest;
}

double ZoomIn(double zoom, QSize layout, QSize area) {
    const auto next = std::upper_bound(ZOOM_STEPS.begin(), ZOOM_STEPS.end(), zoom);
    // The end test comes first, as nothing lies above the top step to dereference.
    return next != ZOOM_STEPS.end() && Fits(layout, area, *next) ? *next : zoom;
}

double ZoomOut(double zoom) {
    const auto step = std::lower_bound(ZOOM_STEPS.begin(), ZOOM_STEPS.end(), zoom);
    return step == ZOOM_STEPS.begin() ? ZOOM_STEPS.front() : *(step - 1);
}

double ZoomStepOf(double remembered) {
    const bool isStep =
        std::find(ZOOM_STEPS.begin(), ZOOM_STEPS.end(), remembered) != ZOOM_STEPS.end();
    return isStep ? remembered : ZOOM_STEPS.front();
}

QRect ZoomedRect(const QRect& layout, double zoom) {
    const int left = Edge(layout.x(), zoom);
    const int top = Edge(layout.y(), zoom);
    // The width is the difference of rounded edges: at 1.5, x 1 with width 1 covers 2 to 3 and
    // meets x 0 with width 1, which ends at 2.
    return QRect(left, top, Edge(layout.x() + layout.width(), zoom) - left,
                 Edge(layout.y() + layout.height(), zoom) - top);
}

QSize ZoomedSize(QSize layout, double zoom) {
    return QSize(Edge(layout.width(), zoom), Edge(layout.height(), zoom));
}

QPoint LayoutPoint(QPointF zoomed, double zoom) {
    // Floor, unlike a plain cast, puts a point just left of the origin in pixel -1, not 0.
    return QPoint(static_cast<int>(std::floor(zoomed.x() / zoom)),
                  static_cast<int>(std::floor(zoomed.y() / zoom)));
}

QSize LayoutSize(QSize zoomed, double zoom) {
    return QSize(Edge(zoomed.width(), 1 / zoom), Edge(zoomed.height(), 1 / zoom));
}

double RememberedZoom() {
    // A stored text that is no number becomes 0, which is no step, so the result is 1.
    return ZoomStepOf(UserSettings()->value(ZOOM_KEY, ZOOM_STEPS.front()).toDouble());
}

void RememberZoom(double zoom) {
    UserSettings()->setValue(ZOOM_KEY, zoom);
}

} // namespace platform
