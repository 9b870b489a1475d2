// CWorker is one worker thread of the network layer: it waits on a socket,
// with its stop signal as the way out, and hands every action to the
// user-interface thread through RunOnUi, waiting until it has run. Always
// holds: the body never touches boards, controller or windows itself, and
// after RequestStop every wait of the body returns at once.
#pragma once

#include "sockets.h"

#include <atomic>
#include <functional>
#include <thread>

namespace net {

class CWorker {
public:
    CWorker() = default;
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;
    ~CWorker();

    // Starts body on a new thread; Finished() turns true when it returns.
    void Start(std::function<void()> body);
    // Any thread.
    void RequestStop() { m_stop.Raise(); }
    const platform::StopSignal& StopSignal() const { return m_stop; }
    bool Finished() const { return m_finished.load(std::memory_order_acquire); }

    // Worker side: pauses after a wait or read that failed for no reason the
    // socket tells, so a socket that fails for good does not keep the
    // thread spinning.
    static void PauseAfterFailure();

    // Worker side: runs fn on the user-interface thread and waits for it;
    // what fn returned, or false without running fn once sends to the
    // user-interface thread are stopped.
    bool RunOnUi(const std::function<bool()>& fn);

    // User-interface thread, after RequestStop, and either with sends to the
    // user-interface thread stopped or with the worker finished: waits for
    // the thread to end. A worker whose action is running further up this
    // thread's stack (a message box's loop) cannot end before that action
    // returns; it is let go and ends by itself right after.
    void Retire();

private:
    platform::StopSignal m_stop;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    bool m_actionRunning = false; // user-interface thread only
};

} // namespace net
