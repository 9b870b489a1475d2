#include "gateway.h"

#include "sockets.h"

#include <charconv>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr unsigned ROUTE_UP = 0x1;
constexpr unsigned ROUTE_GATEWAY = 0x2;
constexpr std::size_t ROUTE_TABLE_LIMIT = 1 << 16;

std::optional<std::uint32_t> Hex(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Each line: interface, destination, gateway, flags, ... with the addresses
// as the hexadecimal of their bytes in memory, that is in network order.
HostAddress DefaultGatewayIn(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flagsText;
        if (!(fields >> name >> destination >> gateway >> flagsText)) {
            continue;
        }
        const auto to = Hex(destination);
        const auto via = Hex(gateway);
        const auto flags = Hex(flagsText);
        if (to && via && flags && *to == 0 && *via != 0 &&
            (*flags & (ROUTE_UP | ROUTE_GATEWAY)) == (ROUTE_UP | ROUTE_GATEWAY)) {
            return HostAddress::FromIpv4(*via);
        }
    }
    return {};
}

HostAddress DefaultGateway() {
    std::ifstream file("/proc/net/route");
    std::string table(ROUTE_TABLE_LIMIT, '\0');
    file.read(table.data(), static_cast<std::streamsize>(table.size()));
    table.resize(static_cast<std::size_t>(file.gcount()));
    return DefaultGatewayIn(table);
}

HostAddress OwnAddressTowards(const HostAddress& host) {
    const Family family = host.GetFamily();
    const Socket probe(
        socket(family == Family::V6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
    sockaddr_storage address{};
    const unsigned length = host.ToSocketAddress(9, family, address);
    if (!probe.IsOpen() || length == 0 ||
        connect(probe.Fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        return {};
    }
    sockaddr_storage own{};
    socklen_t ownLength = sizeof own;
    if (getsockname(probe.Fd(), reinterpret_cast<sockaddr*>(&own), &ownLength) != 0) {
        return {};
    }
    return HostAddress::FromSocketAddress(reinterpret_cast<const sockaddr*>(&own));
}

} // namespace platform
