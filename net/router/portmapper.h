// PortMapper opens a server's ports on the home router, as the router's own
// services allow: UPnP IGD first (libminiupnpc), NAT-PMP where no IGD answers
// (libnatpmp). It forwards the TCP game port and the UDP discovery port of
// the router's outer address to this host for a lease, renews them on
// request, opens IPv6 pinholes for this host's IPv6 address where the IGD
// offers a firewall control, and deletes all of it on Close. Every call
// blocks for as long as the router takes to answer (each bounded, a few
// seconds at most), so it is used on a worker thread. No Qt.
#pragma once

#include "hostaddress.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace platform {

struct RouterPortsRequest {
    std::uint16_t tcpPort = 0;
    std::uint16_t udpPort = 0;
    HostAddress ownIpv6; // the pinholes' host; none opens no pinhole
    std::chrono::seconds lease{3600};
};

enum class RouterWay { None, Upnp, NatPmp };

// What the router did: way None when no router opened the ports.
struct RouterMapping {
    RouterWay way = RouterWay::None;
    HostAddress external; // the router's outer address, where it told it
    bool pinholes = false;
};

class PortMapper {
public:
    explicit PortMapper(const RouterPortsRequest& request);
    PortMapper(const PortMapper&) = delete;
    PortMapper& operator=(const PortMapper&) = delete;
    ~PortMapper();

    RouterMapping Open();
    // Extends the lease of what Open opened; false when the router refused.
    bool Renew();
    // Deletes what Open opened.
    void Close();

private:
    struct Upnp;
    struct NatPmp;

    bool OpenUpnp(RouterMapping& mapping);
    bool OpenNatPmp(RouterMapping& mapping);

    RouterPortsRequest m_request;
    std::unique_ptr<Upnp> m_upnp;
    std::unique_ptr<NatPmp> m_natpmp;
};

} // namespace platform
