// Work that a window's first frame does not show waits until that frame is on
// the screen: the callback runs once, from the event loop, after the window's
// first paint has been handed to the window system; or at once when a press
// of a key or a button reaches the program before that, so that no input
// ever finds the work undone. It never runs when the window goes first.
#pragma once

#include <functional>

class QWidget;

namespace platform {

void AfterFirstFrame(QWidget& window, std::function<void()> work);

} // namespace platform
