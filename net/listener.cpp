/*
 * Runs one thread in a loop of waiting, accepting and handing over. The wait watches the socket
 * only while m_windowEnd lies ahead; otherwise it takes a knock or a stop to wake it.
 * OpenAcceptWindow moves that end under m_mutex and raises m_windowOpened, while Stop sets
 * m_stopped, which the hand-over tests again on the user-interface thread.
 */
#include "net/listener.h"

#include <utility>

namespace net {

CListener::CListener(platform::Socket listening, AcceptHandler onAccept)
    : m_socket(std::move(listening)), m_onAccept(std::move(onAccept)) {}

std::shared_ptr<CListener> CListener::Open(platform::Socket listening, AcceptHandler onAccept) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<CListener> listener(new CListener(std::move(listening), std::move(onAccept)));
    listener->m_worker.Start([self = listener] { self->Accept(); });
    return listener;
}

void CListener::OpenAcceptWindow() {
    {
        std::lock_guard lock(m_mutex);
        m_windowEnd = Clock::now() + ACCEPT_WINDOW;
    }
    // Raised after the new end is stored, so the woken thread computes its timeout from that end.
    m_windowOpened.Raise();
}

// The thread may hold the socket a while longer; the port is let go at once,
// so a server created again right away can bind it.
void CListener::Stop() {
    m_stopped = true;
    platform::StopListening(m_socket);
    m_worker.RequestStop();
}

int CListener::MillisecondsLeftInWindow() {
    std::lock_guard lock(m_mutex);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_windowEnd - Clock::now());
    // Rounding up turns 0.2 ms into 1, so an open window never gives 0; at or past its end the
    // result is -1.
    return left.count() > 0 ? static_cast<int>(left.count()) : -1;
}

void CListener::CloseAcceptWindow() {
    std::lock_guard lock(m_mutex);
    m_windowEnd = {};
}

void CListener::Accept() {
    for (;;) {
        // Cleared before the window is looked at, so a knock after the look wakes the wait.
        m_windowOpened.Clear();
        const int timeoutMs = MillisecondsLeftInWindow();
        platform::Readiness ready;
        const int wait =
            platform::WaitReady(m_socket, {timeoutMs > 0, false}, m_worker.StopSignal(),
                                m_windowOpened, timeoutMs, ready);
        if (wait == platform::SOCK_STOPPED) {
            return;
        }
        if (wait == platform::SOCK_FAILED) {
            CWorker::PauseAfterFailure();
            continue;
        }
        if (!ready.readable) {
            continue;
        }
        platform::Socket accepted;
        platform::Ipv4 peer = 0;
        const int result = platform::AcceptNow(m_socket, accepted, peer);
        if (result == platform::SOCK_NOTHING) {
            continue;
        }
        CloseAcceptWindow();
        const auto handle = [this, result, &accepted, peer] {
            // Stop may have come while this waited its turn; the socket then stays in accepted and
            // is destroyed at the end of the pass.
            if (!m_stopped) {
                m_onAccept(result, std::move(accepted), peer);
            }
            return true;
        };
        if (!m_worker.RunOnUi(handle)) {
            return;
        }
    }
}

} // namespace net
