/*
 * Installing a handler opens the pipe, then watches its read end, and only then takes over the
 * signals, so OnSignal always has a pipe to write to.
 */
#include "termination.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int TERMINATION_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the signal handler only writes a byte, the notifier reads
// it on the user-interface thread and calls the handler there.
int s_pipe[2] = {-1, -1};
QPointer<QSocketNotifier> s_notifier; // owned by the application object
std::function<void()> s_handler;

extern "C" void OnSignal(int signal) {
    const char byte = static_cast<char>(signal);
    // A byte lost to a full pipe changes nothing, as the unread ones already wake the notifier.
    [[maybe_unused]] const ssize_t written = write(s_pipe[1], &byte, 1);
}

void DrainAndCall() {
    char bytes[16];
    // The non-blocking read fails once the pipe is empty, which ends the loop; two signals that
    // arrive before it make one call.
    while (read(s_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (s_handler) {
        s_handler();
    }
}

bool OpenPipe() {
    if (s_pipe[0] >= 0) {
        return true;
    }
    return pipe2(s_pipe, O_NONBLOCK | O_CLOEXEC) == 0;
}

void SetSignalAction(void (*action)(int)) {
    struct sigaction disposition = {};
    disposition.sa_handler = action;
    sigemptyset(&disposition.sa_mask);
    disposition.sa_flags = SA_RESTART;
    for (int signal : TERMINATION_SIGNALS) {
        sigaction(signal, &disposition, nullptr);
    }
}

} // namespace

void OnTerminationSignal(std::function<void()> handler) {
    s_handler = std::move(handler);
    // An empty handler restores the default actions; pipe and notifier stay for a later one.
    if (!s_handler) {
        SetSignalAction(SIG_DFL);
        return;
    }
    if (!OpenPipe()) {
        return;
    }
    // Null again after the application object that owned it is destroyed.
    if (s_notifier.isNull()) {
        s_notifier =
            new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(s_notifier.data(), &QSocketNotifier::activated, &DrainAndCall);
    }
    SetSignalAction(&OnSignal);
}

} // namespace platform
