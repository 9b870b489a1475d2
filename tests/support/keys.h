// Key input for GUI tests. The events enter through the top-level window as
// the window system's would, so they reach the widget with the keyboard focus,
// Tab moves the focus, and a key the focused widget leaves goes on to its
// parents. The window must be active for the focus to show (see Activate).
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline void KeyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget->window()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Makes widget's top-level window the active one; false when it did not become so.
inline bool Activate(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace testsupport
