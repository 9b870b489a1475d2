#include "routerports.h"

#include <utility>

namespace net {

CRouterPorts::CRouterPorts(const platform::RouterPortsRequest& request, MappingHandler onMapping)
    : m_mapper(request), m_lease(request.lease), m_onMapping(std::move(onMapping)) {}

std::shared_ptr<CRouterPorts> CRouterPorts::Open(const platform::RouterPortsRequest& request,
                                                 MappingHandler onMapping) {
    std::shared_ptr<CRouterPorts> ports(new CRouterPorts(request, std::move(onMapping)));
    ports->m_worker.Start([self = ports] { self->Run(); });
    return ports;
}

void CRouterPorts::Stop() {
    m_stopped = true;
    m_worker.RequestStop();
}

bool CRouterPorts::WaitFor(std::chrono::seconds time) {
    platform::Readiness found;
    const int waitMs = static_cast<int>(std::chrono::milliseconds(time).count());
    return platform::WaitReady(platform::Socket(), {}, m_worker.StopSignal(), m_never, waitMs,
                               found) != platform::SOCK_STOPPED;
}

void CRouterPorts::Run() {
    const platform::RouterMapping mapping = m_mapper.Open();
    const auto handle = [this, &mapping] {
        if (!m_stopped) {
            m_onMapping(mapping);
        }
        return true;
    };
    m_worker.RunOnUi(handle);
    if (mapping.way != platform::RouterWay::None) {
        // Renewed at half the lease, so a lost answer leaves time for the next.
        while (WaitFor(m_lease / 2)) {
            m_mapper.Renew();
        }
    }
    m_mapper.Close();
}

} // namespace net
