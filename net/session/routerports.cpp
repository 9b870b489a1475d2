#include "routerports.h"

#include <algorithm>
#include <utility>

namespace net {
namespace {

using namespace std::chrono_literals;

// A renewal the router refused or did not answer is tried again this soon.
constexpr auto RENEWAL_RETRY = 15s;
// However short a lease the router grants, it is not asked more often;
// however long, it is asked again within the half hour.
constexpr auto SHORTEST_RENEWAL = 1s;
constexpr auto LONGEST_RENEWAL = 30min;

bool SameMapping(const platform::RouterMapping& a, const platform::RouterMapping& b) {
    return a.way == b.way && a.external == b.external && a.externalPort == b.externalPort &&
           a.ipv6Open == b.ipv6Open;
}

} // namespace

CRouterPorts::CRouterPorts(const platform::RouterPortsRequest& request, MappingHandler onMapping)
    : m_mapper(request), m_onMapping(std::move(onMapping)) {}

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

bool CRouterPorts::WaitFor(std::chrono::milliseconds time) {
    platform::Readiness found;
    const int waitMs = static_cast<int>(time.count());
    return platform::WaitReady(platform::Socket(), {}, m_worker.StopSignal(), m_never, waitMs,
                               found) != platform::SOCK_STOPPED;
}

void CRouterPorts::Hand(const platform::RouterMapping& mapping) {
    m_worker.RunOnUi([this, &mapping] {
        if (!m_stopped) {
            m_onMapping(mapping);
        }
        return true;
    });
}

// Renewed at half the lease, so a lost answer leaves time for the next.
void CRouterPorts::Run() {
    const platform::StopSignal& stop = m_worker.StopSignal();
    platform::RouterMapping mapping = m_mapper.Open(stop);
    Hand(mapping);
    const bool opened = mapping.Opened();
    while (opened &&
           WaitFor(mapping.Opened() ? std::clamp<std::chrono::milliseconds>(
                                          mapping.lease / 2, SHORTEST_RENEWAL, LONGEST_RENEWAL)
                                    : RENEWAL_RETRY)) {
        const platform::RouterMapping renewed = m_mapper.Renew(stop);
        if (!SameMapping(renewed, mapping)) {
            Hand(renewed);
        }
        mapping = renewed;
    }
    m_mapper.Close();
}

} // namespace net
