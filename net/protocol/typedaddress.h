// The server address a player types in the network dialog: a host name, an
// IPv4 address, or an IPv6 address in brackets, each with an optional port
// after a colon ("home.example.net:20001", "[2001:db8::5]:20001"); a bare
// IPv6 address without brackets is taken whole, with no port. Surrounding
// spaces are ignored. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Why no connection to a server was made, as the player is told.
enum class DialFailure { None, UnknownName, NameServerSilent, NoRoute, Refused, NoAnswer };

struct TypedServer {
    std::string host; // a name or an address literal, without brackets
    std::optional<std::uint16_t> port;

    bool operator==(const TypedServer&) const = default;
};

// Nothing when the text names no server: empty, a bad port, stray brackets
// or characters no host name has.
std::optional<TypedServer> ParseTypedServer(std::string_view text);

// A host that names no host but "any address" (0, 0.0.0.0, 0x0, ::,
// 0:0::0), which the system would take for this very host.
bool IsUnspecifiedHost(std::string_view host);

} // namespace net
