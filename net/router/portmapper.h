// PortMapper opens a server's ports on the home router, as the router's own
// services allow: UPnP IGD first, NAT-PMP where no IGD answers, each asked
// of the default gateway alone. It forwards the TCP game port and the UDP
// discovery port of the router's outer address to this host for a lease,
// opens pinholes for both to this host's global IPv6 address by PCP, asked
// of the default IPv6 gateway alone, renews all of it on request, and
// deletes it on Close.
// Every call blocks until the router has answered, within a limit for the
// whole call whatever the router sends (Open and Renew end at once when
// their stop signal is raised), so it is used on a worker thread. No Qt.
#pragma once

#include "natpmpclient.h"
#include "pcpclient.h"
#include "upnpigd.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct RouterPortsRequest {
    std::uint16_t tcpPort = 0;
    std::uint16_t udpPort = 0;
    HostAddress ownIpv6; // the pinholes' host; none, or one not global, opens none
    std::chrono::seconds lease{3600};
};

enum class RouterWay { None, Upnp, NatPmp };

// What the routers did: way None when no router forwarded the ports.
struct RouterMapping {
    RouterWay way = RouterWay::None;
    HostAddress external;           // the router's outer address, where it told it
    std::uint16_t externalPort = 0; // where the game port is forwarded from
    std::chrono::seconds lease{0};  // the shortest the routers granted
    // The game port of this host's IPv6 address is open to the internet: a
    // pinhole was granted, or the IGD tells that its firewall is open.
    bool ipv6Open = false;

    bool Opened() const { return way != RouterWay::None || ipv6Open; }
};

class PortMapper {
public:
    explicit PortMapper(const RouterPortsRequest& request);

    RouterMapping Open(const StopSignal& stop);
    // Extends the lease of what Open opened: the routers' grant, nothing
    // opened when they refused or did not answer.
    RouterMapping Renew(const StopSignal& stop);
    // Deletes what Open opened, giving up after a second: what is left
    // then ends with its lease.
    void Close();

private:
    void CloseForwards(Deadline deadline);
    bool OpenUpnp(const HostAddress& gateway, const StopSignal& stop);
    bool OpenNatPmp(const HostAddress& gateway, const StopSignal& stop);
    RouterMapping RenewUpnp(Deadline deadline, const StopSignal& stop);
    RouterMapping RenewNatPmp(Deadline deadline, const StopSignal& stop);
    RouterMapping RenewForwards(Deadline deadline, const StopSignal& stop);
    // mapping with the pinholes asked again.
    RouterMapping WithPinholes(RouterMapping mapping, Deadline deadline, const StopSignal& stop);

    RouterPortsRequest m_request;
    RouterMapping m_opened; // the way and the address Open found
    std::optional<UpnpIgd> m_upnp;
    std::string m_lanAddress;    // this host's, as the IGD forwards to it
    bool m_firewallOpen = false; // as the IGD told it
    std::optional<NatPmpClient> m_natpmp;
    std::optional<PcpClient> m_pcp;
};

} // namespace platform
