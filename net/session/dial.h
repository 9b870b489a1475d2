// CDial is one attempt to reach a server, made on a thread of its own so that
// the window never waits for a name server or a connect: the thread runs the
// attempt and hands what it came to (a connected socket, or why not) to the
// user-interface thread. Always holds: the attempt touches no window, board
// or controller; after Stop nothing is handed over any more, and every wait
// of the attempt ends at once, so joining the thread never waits for the
// network (a name still being looked up is left to a thread of its own).
// Shared between its owner and its thread, which keeps it alive until it has
// ended.
#pragma once

#include "dialer.h"
#include "worker.h"

#include <functional>
#include <memory>

namespace net {

class CDial {
public:
    // Runs on the worker; returns once connected, failed or stopped.
    using Attempt = std::function<Dialed(const platform::StopSignal& stop)>;
    // Runs on the user-interface thread with what the attempt came to.
    using DoneHandler = std::function<void(Dialed dialed)>;

    static std::shared_ptr<CDial> Start(Attempt attempt, DoneHandler onDone);

    // User-interface thread: the attempt is given up and nothing is handed over.
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }
    bool Finished() const { return m_worker.Finished(); }

private:
    CDial(Attempt attempt, DoneHandler onDone);
    void Run();

    Attempt m_attempt;
    DoneHandler m_onDone;
    bool m_stopped = false; // user-interface thread only
    CWorker m_worker;
};

} // namespace net
