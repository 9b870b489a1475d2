// CRouterPorts keeps a server's ports open on the home router while it
// serves: its thread asks the router (PortMapper) and hands the answer to the
// user-interface thread, renews the lease at half the time the router
// granted, tries a failed renewal again a little later and hands over each
// change (lost, regained, another port), and deletes the mapping once
// stopped, before it ends. The window never waits for the router. Always
// holds: after Stop nothing is handed over any more, the thread ends within
// about a second whatever the router does, and what it could not delete by
// then ends with its lease. Shared between its owner and its thread, which
// keeps it alive until it has ended.
#pragma once

#include "portmapper.h"
#include "worker.h"

#include <atomic>
#include <functional>
#include <memory>

namespace net {

class CRouterPorts {
public:
    // Runs on the user-interface thread with what the router did.
    using MappingHandler = std::function<void(const platform::RouterMapping&)>;

    static std::shared_ptr<CRouterPorts> Open(const platform::RouterPortsRequest& request,
                                              MappingHandler onMapping);

    // Any thread: the thread deletes the mapping and ends.
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }
    bool Finished() const { return m_worker.Finished(); }

private:
    CRouterPorts(const platform::RouterPortsRequest& request, MappingHandler onMapping);
    void Run();
    void Hand(const platform::RouterMapping& mapping);
    // false once stopped.
    bool WaitFor(std::chrono::milliseconds time);

    platform::PortMapper m_mapper; // the thread's own
    MappingHandler m_onMapping;
    std::atomic<bool> m_stopped{false};
    platform::StopSignal m_never; // a wait's wake that nobody raises
    CWorker m_worker;
};

} // namespace net
