// CListener is a server's listening socket with the thread that accepts its
// player. A connection is accepted only within the accept window that a
// knock opens or extends: one pending then, or arriving before the window
// ends, is accepted and handed to the user-interface thread, and the window
// closes. The thread does the waiting, so a knock, even a flood of them,
// costs the user-interface thread nothing. Always holds: after Stop nothing
// is handed over any more. Shared between its owner and its thread, which
// keeps it alive until it has ended.
#pragma once

#include "net/worker.h"
#include "platform/sockets.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace net {

class CListener {
public:
    // Runs on the user-interface thread with SOCK_OK and the accepted
    // connection, or with SOCK_FAILED when accepting failed.
    using AcceptHandler =
        std::function<void(int result, platform::Socket accepted, platform::Ipv4 peer)>;

    // listening is bound and listens.
    static std::shared_ptr<CListener> Open(platform::Socket listening, AcceptHandler onAccept);

    // A knock: the accept window is open from now for ACCEPT_WINDOW.
    void OpenAcceptWindow();
    // Any thread: the thread ends without handing over anything more.
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }
    bool Finished() const { return m_worker.Finished(); }

    // A knock is followed by its connection at once; one that does not come
    // within this time never will.
    static constexpr std::chrono::milliseconds ACCEPT_WINDOW{500};

private:
    using Clock = std::chrono::steady_clock;

    CListener(platform::Socket listening, AcceptHandler onAccept);
    void Accept();
    // -1 while the window is closed.
    int MillisecondsLeftInWindow();
    void CloseAcceptWindow();

    platform::Socket m_socket;
    AcceptHandler m_onAccept;
    std::mutex m_mutex; // guards m_windowEnd
    Clock::time_point m_windowEnd{};
    platform::StopSignal m_windowOpened; // wakes the thread to watch the socket
    std::atomic<bool> m_stopped{false};
    CWorker m_worker;
};

} // namespace net
