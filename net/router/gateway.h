// Where this host's traffic leaves its network: the default gateway, the
// only host whose answers about the router's ports are taken, and this
// host's own address towards it. No Qt.
#pragma once

#include "hostaddress.h"

#include <string_view>

namespace platform {

// The gateway of the default route in the text of /proc/net/route; none
// when the table has no default route through a gateway.
HostAddress DefaultGatewayIn(std::string_view routeTable);
// This host's default IPv4 gateway, none without one.
HostAddress DefaultGateway();
// The address of this host that a packet to host would leave from; none
// when there is no route. Sends nothing.
HostAddress OwnAddressTowards(const HostAddress& host);

} // namespace platform
