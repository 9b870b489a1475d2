// Mouse input for GUI tests. The events enter through the top-level window
// as the window system's would, so Qt picks the child under the point,
// follows a mouse grab (platform::Window::SetCapture) and hands a grabbing
// window points outside it in its own coordinates. Points are given in the
// coordinates of any widget of a shown top-level window; they may lie
// outside the widget and outside the window.
//
// Two traps: Qt drops a move to the very screen point where the pointer
// already is (a new window at the place of the last one may miss its first
// move), and Qt Test's QWidget mouse functions keep a button state of their
// own that leaves later events here lost; use only these functions.
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

enum class MouseButton { Left, Right };

namespace detail {

inline QWindow* TopLevelWindow(QWidget* widget) {
    return widget->window()->windowHandle();
}

inline QPoint InTopLevel(QWidget* widget, QPoint point) {
    return widget->mapTo(widget->window(), point);
}

inline Qt::MouseButton QtButton(MouseButton button) {
    return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

} // namespace detail

inline void MouseMove(QWidget* widget, QPoint point) {
    QTest::mouseMove(detail::TopLevelWindow(widget), detail::InTopLevel(widget, point));
}

inline void MousePress(QWidget* widget, QPoint point, MouseButton button = MouseButton::Left) {
    QTest::mousePress(detail::TopLevelWindow(widget), detail::QtButton(button), {},
                      detail::InTopLevel(widget, point));
}

inline void MouseRelease(QWidget* widget, QPoint point, MouseButton button = MouseButton::Left) {
    QTest::mouseRelease(detail::TopLevelWindow(widget), detail::QtButton(button), {},
                        detail::InTopLevel(widget, point));
}

inline void MouseClick(QWidget* widget, QPoint point, MouseButton button = MouseButton::Left) {
    MousePress(widget, point, button);
    MouseRelease(widget, point, button);
}

inline void MouseDoubleClick(QWidget* widget, QPoint point,
                             MouseButton button = MouseButton::Left) {
    QTest::mouseDClick(detail::TopLevelWindow(widget), detail::QtButton(button), {},
                       detail::InTopLevel(widget, point));
}

} // namespace testsupport
