// Message boxes with the game's fixed texts. MessageBox may be called from any
// thread: the box is shown on the user-interface thread and the caller blocks
// until it is answered. Tests and tools install a handler that answers in
// place of a person and sees every text in order. A request to quit answers
// the open boxes itself (CancelBoxesThen).
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

constexpr int MB_OK = 0x0;
constexpr int MB_YESNO = 0x4;
constexpr int MB_SYSTEMMODAL = 0x1000;

// Answers and command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows text with OK (MB_OK) or Yes and No (MB_YESNO); returns the answer.
int MessageBox(const QString& text, int flags = MB_OK);

// The window every box is a dialog of and opens centred over: the main
// window. A box shows on its own while there is none.
void SetBoxOwner(QWidget* owner);

// Answers every later box instead of showing it; an empty handler restores
// real boxes. The handler runs on the user-interface thread.
using MessageBoxHandler = std::function<int(const QString& text, int flags)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// Answers every open box as if cancelled (a question with IDNO, a plain box
// with IDOK), and every box asked for meanwhile at once the same way; then,
// when no box is open any more and their callers have had their answers,
// runs then on the user-interface thread, and boxes show again. With no box
// open, then runs at once. For a request to quit, which waits for nobody.
void CancelBoxesThen(std::function<void()> then);

} // namespace platform
