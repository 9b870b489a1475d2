// The zoom of a top-level window: the window, its children and all they draw
// shown larger by one of a few steps, so that the game's small fixed layout
// grows with a large screen. The game keeps laying out, drawing and hit
// testing in the pixels of its layout; only the window system sees them
// times the zoom, and the art and text are drawn at the zoom (times the
// screen's own device pixel ratio), so they stay sharp. These are the rules
// for choosing a step and for mapping the layout's pixels onto the window
// system's; platform::Window applies them.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>

namespace platform {

inline constexpr std::array<double, 4> ZOOM_STEPS = {1, 1.5, 2, 3};

// The largest step at which a window of layout size fits into area (window
// system pixels); 1 when none does.
double LargestZoomFitting(QSize layout, QSize area);
// The step above zoom if the window still fits at it, otherwise zoom.
double ZoomIn(double zoom, QSize layout, QSize area);
// The step below zoom, or 1.
double ZoomOut(double zoom);
// The step a remembered number stands for: itself when it is a step, 1
// otherwise (a hand-edited or broken configuration).
double ZoomStepOf(double remembered);

// The layout's rectangle as the window system sees it at zoom: each edge
// rounded to the nearest pixel, so rectangles that meet still meet.
QRect ZoomedRect(const QRect& layout, double zoom);
QSize ZoomedSize(QSize layout, double zoom);
// The layout's pixel under a point of the window system.
QPoint LayoutPoint(QPointF zoomed, double zoom);
// The layout's size of a window the window system shows at size.
QSize LayoutSize(QSize zoomed, double zoom);

// The zoom remembered in the user's configuration ("window/zoom"), and
// remembering one.
double RememberedZoom();
void RememberZoom(double zoom);

} // namespace platform
