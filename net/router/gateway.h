// Where this host's traffic leaves its network: the default gateways of
// IPv4 and IPv6, the only hosts whose answers about the router's ports and
// pinholes are taken, and this host's own address towards a host. No Qt.
#pragma once

#include "hostaddress.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The gateway of the default route in the text of /proc/net/route; none
// when the table has no default route through a gateway.
HostAddress DefaultGatewayIn(std::string_view routeTable);
// This host's default IPv4 gateway, none without one.
HostAddress DefaultGateway();

// The gateway of the default IPv6 route in the text of /proc/net/ipv6_route
// and the interface it is reached through, the route of the lowest metric
// where there are several; none without a default route through a gateway.
struct Ipv6Gateway {
    HostAddress address; // without a scope
    std::string interfaceName;
};
std::optional<Ipv6Gateway> DefaultIpv6GatewayIn(std::string_view routeTable);
// This host's default IPv6 gateway, a link-local one with its interface as
// its scope; none without one.
HostAddress DefaultIpv6Gateway();
// The address of this host that a packet to host would leave from; none
// when there is no route. Sends nothing.
HostAddress OwnAddressTowards(const HostAddress& host);

} // namespace platform
