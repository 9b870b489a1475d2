// Message boxes with the game's fixed texts. MessageBox may be called from any
// thread: the box is shown on the user-interface thread and the caller blocks
// until it is answered. Tests and tools install a handler that answers in
// place of a person and sees every text in order. A request to quit answers
// the open boxes itself (CancelBoxesThen).
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Over what a box holds the player: the main window, or every window of the
// desktop, above them all.
enum class BoxModality { Window, System };

// Shows text with Qt's standard buttons OK, or Yes and No; returns the one
// pressed.
QMessageBox::StandardButton MessageBox(const QString& text,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       BoxModality modality = BoxModality::Window);

// Shows text with OK, the default and the answer of Escape, and a second key
// that says choice; true when the player pressed that one. A handler sees
// it as the button Apply beside Ok.
bool MessageBoxWithChoice(const QString& text, const QString& choice);

// The window every box is a dialog of and opens centred over: the main
// window. A box shows on its own while there is none.
void SetBoxOwner(QWidget* owner);

// Answers every later box instead of showing it; an empty handler restores
// real boxes. The handler runs on the user-interface thread.
using MessageBoxHandler = std::function<QMessageBox::StandardButton(
    const QString& text, QMessageBox::StandardButtons buttons)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// Whether a box is open on the screen now (a handler's answers open none).
bool IsBoxOpen();

// Answers every open box as if cancelled (a question with No, a plain box
// with OK), and every box asked for meanwhile at once the same way; then,
// when no box is open any more and their callers have had their answers,
// runs then on the user-interface thread, and boxes show again. With no box
// open, then runs at once. For a request to quit, which waits for nobody.
void CancelBoxesThen(std::function<void()> then);

} // namespace platform
