// The user-interface thread and synchronous sends to it. A worker thread never
// touches windows, boards or the controller itself: it hands a function to
// SendToUi, which runs it on the user-interface thread and waits for it, as
// a blocking queued call of Qt's.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Records the calling thread as the user-interface thread (after
// QApplication), where sends run from then on; the application does not
// quit when its last window closes, since the program ends with its main
// window's destruction.
void InitUiThread();
bool OnUiThread();

// Runs fn on the user-interface thread and returns its result; called there,
// it runs fn at once. Before InitUiThread, and after StopUiSends, it returns
// 0 without running fn, and so do sends that are still waiting, so no worker
// is left blocked while the user-interface thread waits for it to end.
std::intptr_t SendToUi(const std::function<std::intptr_t()>& fn);
void StopUiSends();
// Allows sends again (a new main window after a finished one, in tests).
void ResumeUiSends();

} // namespace platform
