// Reaching a server as a client does: the knock to the server's discovery
// port, then the game connection to its game port, tried once more when
// refused. DialTyped does it for a server the player typed: the name
// is resolved and each of its addresses is tried in turn, in the order the
// system prefers, the knock going to the same address and family as the
// connection. It blocks for as long as the resolver and the connects take
// (each address at most CONNECT_LIMIT), so it runs on a worker thread, and
// gives up at once when its stop signal is raised.
#pragma once

#include "resolver.h"
#include "sockets.h"
#include "typedaddress.h"

#include <chrono>
#include <cstdint>

namespace net {

// A host that does not answer at all is given up after this long; a
// refused connect is tried once more a moment later.
constexpr auto CONNECT_LIMIT = std::chrono::seconds(2);

struct DialPorts {
    std::uint16_t game = platform::PORT_GAME;
    std::uint16_t discovery = platform::PORT_DISCOVERY;
    std::uint16_t knockFrom = platform::PORT_KNOCK;
};

// Where a typed server is looked for: its ports, and how its name is looked up.
struct DialWay {
    DialPorts ports;
    platform::LookUp lookUp = platform::ResolveHost;
};

struct Dialed {
    platform::Socket connection;  // open when connected
    platform::Socket knockSocket; // the socket the knock left from, for its repeats
    platform::HostAddress server; // the address connected to
    DialFailure failure = DialFailure::None;
};

// A connected socket, or an empty one with the last connect's outcome in
// outcome (SOCK_REFUSED, SOCK_NO_ROUTE, SOCK_TIMED_OUT, SOCK_STOPPED or
// SOCK_FAILED).
platform::Socket ConnectWithRetries(const platform::HostAddress& server, std::uint16_t port,
                                    const platform::StopSignal& stop, int& outcome);

Dialed DialTyped(const TypedServer& typed, const DialWay& way, const platform::StopSignal& stop);

} // namespace net
