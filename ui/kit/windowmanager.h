// What the game tells an X11 window manager and takes from it beyond what Qt
// does: a dialog's frame is known before its first showing, so that it opens
// centred; dialogs and boxes are kept off the taskbar; and a window manager's
// close reaches a window even while a box is open over it (Qt drops a close
// of a window that a modal box blocks), and a request to maximise a window
// of a fixed size reaches the window. Elsewhere these do nothing.
#pragma once

#include <QMargins>

class QWidget;

namespace platform {

// The frame a window manager will put around a window that was never shown,
// asked of the window manager; none without one.
QMargins FrameMarginsToCome(QWidget& window);

// Marks a dialog or a box, before it is shown, as one a taskbar leaves out.
void KeepOffTaskbar(QWidget& window);

// From now on a window manager's close of a top-level platform::Window
// arrives as its RequestClose, whatever box is open.
void RouteWindowManagerClose();

// From now on a request to the window manager to maximise a top-level
// platform::Window, or to restore it (_NET_WM_STATE: maximised either way
// or full screen, added, removed or toggled), arrives as its
// SetMaximised: a window manager refuses to maximise a window of a fixed
// size, so the window answers the request itself.
void RouteMaximiseRequests();

} // namespace platform
