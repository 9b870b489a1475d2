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
constexpr auto PCP_LIMIT = 3s;
// Quitting waits for the deletes this long at most; a pinhole's delete, a
// datagram that a router answers at once, waits for its answer this long
// of it, so that a silent gateway leaves the forwards' deletes their time.
constexpr auto CLOSE_LIMIT = 1s;
constexpr auto PINHOLE_DELETE_WAIT = 200ms;
const char* const TCP = "TCP";
const char* const UDP = "UDP";
// Protocol numbers, as PCP names them.
constexpr std::uint8_t TCP_NUMBER = 6;
constexpr std::uint8_t UDP_NUMBER = 17;

Deadline In(RouterClock::duration time) {
    return RouterClock::now() + time;
}

} // namespace

PortMapper::PortMapper(const RouterPortsRequest& request) : m_request(request) {}

// The forwards of IPv4 and the pinholes of IPv6 are asked of each one's
// gateway, whether the other's was granted or not.
RouterMapping PortMapper::Open(const StopSignal& stop) {
    const HostAddress gateway6 = DefaultIpv6Gateway();
    if (m_request.ownIpv6.IsGlobalIpv6() && !gateway6.IsEmpty()) {
        m_pcp = PcpClient::Open(gateway6, m_request.ownIpv6);
    }
    RouterMapping mapping;
    const HostAddress gateway = DefaultGateway();
    for (const auto open : {&PortMapper::OpenUpnp, &PortMapper::OpenNatPmp}) {
        if (gateway.IsEmpty() || !(this->*open)(gateway, stop)) {
            continue;
        }
        mapping = RenewForwards(In(RENEW_LIMIT), stop);
        if (mapping.way != RouterWay::None) {
            break;
        }
        // A forward opened for one port of the two is deleted.
        CloseForwards(In(CLOSE_LIMIT));
    }
    return WithPinholes(mapping, In(RENEW_LIMIT), stop);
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
    m_firewallOpen = m_upnp->FirewallOpen(deadline, stop);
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
    return WithPinholes(RenewForwards(deadline, stop), deadline, stop);
}

RouterMapping PortMapper::RenewForwards(Deadline deadline, const StopSignal& stop) {
    if (m_upnp) {
        return RenewUpnp(deadline, stop);
    }
    if (m_natpmp) {
        return RenewNatPmp(deadline, stop);
    }
    return {};
}

// The game port's pinhole must be granted; the knock's need not be, as a
// player's connection is taken without its knock too.
RouterMapping PortMapper::WithPinholes(RouterMapping mapping, Deadline deadline,
                                       const StopSignal& stop) {
    mapping.ipv6Open = m_upnp.has_value() && m_firewallOpen;
    if (!m_pcp) {
        return mapping;
    }
    const auto tcp = m_pcp->Map(TCP_NUMBER, m_request.tcpPort, m_request.lease,
                                std::min(deadline, In(PCP_LIMIT)), stop);
    if (!tcp || !tcp->Granted()) {
        return mapping;
    }
    mapping.ipv6Open = true;
    mapping.lease =
        mapping.way == RouterWay::None ? tcp->lease : std::min(mapping.lease, tcp->lease);
    const auto udp = m_pcp->Map(UDP_NUMBER, m_request.udpPort, m_request.lease,
                                std::min(deadline, In(PCP_LIMIT)), stop);
    if (udp && udp->Granted()) {
        mapping.lease = std::min(mapping.lease, udp->lease);
    }
    return mapping;
}

RouterMapping PortMapper::RenewUpnp(Deadline deadline, const StopSignal& stop) {
    for (const auto& [port, protocol] :
         {std::pair{m_request.tcpPort, TCP}, std::pair{m_request.udpPort, UDP}}) {
        if (!m_upnp->AddPortMapping(port, protocol, m_lanAddress, m_request.lease, deadline,
                                    stop)) {
            return {};
        }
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
    if (m_pcp) {
        const StopSignal never;
        for (const auto& [port, protocol] :
             {std::pair{m_request.tcpPort, TCP_NUMBER}, std::pair{m_request.udpPort, UDP_NUMBER}}) {
            m_pcp->Map(protocol, port, 0s, std::min(deadline, In(PINHOLE_DELETE_WAIT)), never);
        }
    }
    m_pcp.reset();
    CloseForwards(deadline);
}

void PortMapper::CloseForwards(Deadline deadline) {
    const StopSignal never;
    if (m_upnp) {
        for (const auto& [port, protocol] :
             {std::pair{m_request.tcpPort, TCP}, std::pair{m_request.udpPort, UDP}}) {
            m_upnp->DeletePortMapping(port, protocol, deadline, never);
        }
    }
    if (m_natpmp) {
        // A lease of 0 deletes the mapping.
        m_natpmp->Map(NatPmpProtocol::Tcp, m_request.tcpPort, 0s, deadline, never);
        m_natpmp->Map(NatPmpProtocol::Udp, m_request.udpPort, 0s, deadline, never);
    }
    m_upnp.reset();
    m_natpmp.reset();
    m_firewallOpen = false;
    m_opened = {};
}

} // namespace platform
