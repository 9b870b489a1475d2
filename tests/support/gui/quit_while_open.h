// QuitWhileOpen runs the main window as the program does, with the session's
// signals wired the program's way: once open() has brought up a box or a
// dialog (isOpen() says so), the signal is raised, and nobody answers
// anything. After ten seconds whatever is still open is closed, as a person
// would have had to, so the run always ends.
#pragma once

#include "termination.h"
#include "window.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <functional>

namespace testsupport {

struct QuitRun {
    bool raised = false; // the box or dialog came up and the signal went
    bool stuck = false;  // it took a person to end the run
};

inline QuitRun QuitWhileOpen(platform::Window& window, int signal,
                             const std::function<void()>& open,
                             const std::function<bool()>& isOpen) {
    QuitRun run;
    platform::OnTerminationSignal([&window] { window.RequestClose(); });
    QTimer::singleShot(0, open);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!run.raised && isOpen()) {
            run.raised = true;
            std::raise(signal);
        }
    });
    poll.start(5);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        run.stuck = true;
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        window.DestroyWindow();
    });
    watchdog.start(10000);
    platform::RunModal(window);
    platform::OnTerminationSignal(nullptr);
    return run;
}

} // namespace testsupport
