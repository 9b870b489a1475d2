#include "portmapper.h"

#include "gateway.h"

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;

// The router's answer to the SSDP search is awaited this long, and all of
// UPnP's opening, description and SOAP calls included, must end within
// OPEN_LIMIT; NAT-PMP has NATPMP_LIMIT for each of its requests.
constexpr auto UPNP_SEARCH = 2s;
constexpr auto OPEN_LIMIT = 8s;
constexpr auto RENEW_LIMIT = 5s;
constexpr auto NATPMP_LIMIT = 3s;
// Quitting waits for the deletes this long at most.
constexpr auto CLOSE_LIMIT = 1s;
const char* const TCP = "TCP";
const char* const UDP = "UDP";
// Protocol numbers, as the IPv6 firewall control names them.
constexpr int TCP_NUMBER = 6;
constexpr int UDP_NUMBER = 17;

Deadline In(RouterClock::duration time) {
    return RouterClock::now() + time;
}

} // namespace

PortMapper::PortMapper(const RouterPortsRequest& request) : m_request(request) {}

RouterMapping PortMapper::Open(const StopSignal& stop) {
    const HostAddress gateway = DefaultGateway();
    if (gateway.IsEmpty()) {
        return {};
    }
    for (const auto open : {&PortMapper::OpenUpnp, &PortMapper::OpenNatPmp}) {
        if ((this->*open)(gateway, stop)) {
            const RouterMapping mapping = Renew(stop);
            if (mapping.way != RouterWay::None) {
                return mapping;
            }
            // A forward opened for one port of the two is deleted.
            Close();
        }
    }
    return {};
}

bool PortMapper::OpenUpnp(const HostAddress& gateway, const StopSignal& stop) {
    const Deadline deadline = In(OPEN_LIMIT);
    m_upnp = UpnpIgd::Find(gateway, UPNP_SEARCH, deadline, stop);
    m_lanAddress = OwnAddressTowards(gateway).ToText();
    if (!m_upnp) {
        return false;
    }
    m_opened.way = RouterWay::Upnp;
    const auto external = m_upnp->ExternalAddress(deadline, stop);
    m_opened.external = HostAddress::FromText(external.value_or("")).value_or(HostAddress());
    if (m_request.ownIpv6.IsEmpty() || !m_upnp->HasFirewallControl()) {
        return true;
    }
    for (const auto& [port, protocol] :
         {std::pair{m_request.tcpPort, TCP_NUMBER}, std::pair{m_request.udpPort, UDP_NUMBER}}) {
        if (auto id = m_upnp->AddPinhole(m_request.ownIpv6, port, protocol, m_request.lease,
                                         deadline, stop)) {
            m_pinholes.push_back(std::move(*id));
        }
    }
    m_opened.pinholes = !m_pinholes.empty();
    return true;
}

bool PortMapper::OpenNatPmp(const HostAddress& gateway, const StopSignal& stop) {
    m_natpmp = NatPmpClient::Open(gateway);
    if (!m_natpmp) {
        return false;
    }
    m_opened.way = RouterWay::NatPmp;
    m_opened.external = m_natpmp->PublicAddress(In(NATPMP_LIMIT), stop);
    if (m_opened.external.IsEmpty()) {
        m_natpmp.reset();
        return false;
    }
    return true;
}

RouterMapping PortMapper::Renew(const StopSignal& stop) {
    const Deadline deadline = In(RENEW_LIMIT);
    if (m_upnp) {
        return RenewUpnp(deadline, stop);
    }
    if (m_natpmp) {
        return RenewNatPmp(deadline, stop);
    }
    return {};
}

RouterMapping PortMapper::RenewUpnp(Deadline deadline, const StopSignal& stop) {
    for (const auto& [port, protocol] :
         {std::pair{m_request.tcpPort, TCP}, std::pair{m_request.udpPort, UDP}}) {
        if (!m_upnp->AddPortMapping(port, protocol, m_lanAddress, m_request.lease, deadline,
                                    stop)) {
            return {};
        }
    }
    for (const std::string& id : m_pinholes) {
        m_upnp->UpdatePinhole(id, m_request.lease, deadline, stop);
    }
    RouterMapping mapping = m_opened;
    mapping.externalPort = m_request.tcpPort;
    mapping.lease = m_request.lease;
    return mapping;
}

// The game port must be forwarded, wherever from; the knock's port need
// not be, as a player's connection is taken without its knock too.
RouterMapping PortMapper::RenewNatPmp(Deadline deadline, const StopSignal& stop) {
    const auto tcp = m_natpmp->Map(NatPmpProtocol::Tcp, m_request.tcpPort, m_request.lease,
                                   std::min(deadline, In(NATPMP_LIMIT)), stop);
    if (!tcp || tcp->publicPort == 0 || tcp->lease.count() == 0) {
        return {};
    }
    RouterMapping mapping = m_opened;
    mapping.externalPort = tcp->publicPort;
    mapping.lease = tcp->lease;
    const auto udp = m_natpmp->Map(NatPmpProtocol::Udp, m_request.udpPort, m_request.lease,
                                   std::min(deadline, In(NATPMP_LIMIT)), stop);
    if (udp && udp->publicPort != 0 && udp->lease.count() != 0) {
        mapping.lease = std::min(mapping.lease, udp->lease);
    }
    return mapping;
}

void PortMapper::Close() {
    const Deadline deadline = In(CLOSE_LIMIT);
    const StopSignal never;
    if (m_upnp) {
        for (const auto& [port, protocol] :
             {std::pair{m_request.tcpPort, TCP}, std::pair{m_request.udpPort, UDP}}) {
            m_upnp->DeletePortMapping(port, protocol, deadline, never);
        }
        for (const std::string& id : m_pinholes) {
            m_upnp->DeletePinhole(id, deadline, never);
        }
    }
    if (m_natpmp) {
        // A lease of 0 deletes the mapping.
        m_natpmp->Map(NatPmpProtocol::Tcp, m_request.tcpPort, 0s, deadline, never);
        m_natpmp->Map(NatPmpProtocol::Udp, m_request.udpPort, 0s, deadline, never);
    }
    m_upnp.reset();
    m_natpmp.reset();
    m_pinholes.clear();
    m_opened = {};
}

} // namespace platform
