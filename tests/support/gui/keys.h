// Key input for GUI tests. The events enter through the top-level window as
// the window system's would, so they reach the widget with the keyboard focus,
// Tab moves the focus, and a key the focused widget leaves goes on to its
// parents. The window must be active for the focus to show (see Activate).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline void KeyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget->window()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// What the window system sends for a letter key while the Russian layout is
// active: the key's native scan code (X and Wayland: evdev code + 8) with
// the Cyrillic letter the layout gives it.
struct RussianLetterKey {
    unsigned scanCode;
    int cyrillic; // Qt's key: the capital letter's code point
};

// The Latin letter keys the game uses, as the Russian layout types them.
inline RussianLetterKey RussianKey(int latin) {
    switch (latin) {
    case Qt::Key_A:
        return {38, 0x424}; // ф
    case Qt::Key_R:
        return {27, 0x41A}; // к
    case Qt::Key_S:
        return {39, 0x42B}; // ы
    case Qt::Key_N:
        return {57, 0x422}; // т
    case Qt::Key_Q:
        return {24, 0x419}; // й
    case Qt::Key_M:
        return {58, 0x42C}; // ь
    default:
        return {0, latin};
    }
}

// A press and release of the Latin letter key latin with the Russian layout
// active, to the widget with the focus in widget's window.
inline void RussianKeyClick(QWidget* widget, int latin,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const RussianLetterKey key = RussianKey(latin);
    const QString text =
        modifiers & Qt::ControlModifier ? QString() : QString(QChar(key.cyrillic)).toLower();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget->window();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key.cyrillic, modifiers, key.scanCode, 0, 0, text);
        QApplication::sendEvent(target, &event);
    }
}

// Makes widget's top-level window the active one; false when it did not become so.
inline bool Activate(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace testsupport
