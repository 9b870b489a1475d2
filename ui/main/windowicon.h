// The main window's icon, given to the window system after the window's first
// frame is on screen, so that decoding it never delays the start. Where the
// game is installed the icon theme's drawings are used, only at the sizes a
// window manager or a panel shows a window's icon at; elsewhere the embedded
// icon. On Wayland, where a window has no icon of its own (the compositor
// takes it from the desktop entry), nothing is done.
#pragma once

class QWidget;

// From the window's first paint on, the icon is set once.
void SetIconAfterFirstFrame(QWidget& window);
