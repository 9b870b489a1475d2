/*
 * Finds the default gateways by parsing the kernel's route tables, and learns this host's own
 * address by asking the kernel for a route. DefaultGatewayIn and DefaultIpv6GatewayIn work on
 * table text alone; DefaultGateway and DefaultIpv6Gateway feed them the live tables. A row with
 * missing fields or malformed numbers in the columns used is skipped, and the search goes on. An
 * empty address means that nothing usable was found.
 */
#include "gateway.h"

#include "sockets.h"

#include <array>
#include <charconv>
#include <fstream>
#include <net/if.h>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr unsigned ROUTE_UP = 0x1;
constexpr unsigned ROUTE_GATEWAY = 0x2;
constexpr std::size_t ROUTE_TABLE_LIMIT = 1 << 16;

// The whole text must be hexadecimal digits that fit 32 bits: "0003" gives 3, while an empty text,
// "0x3", "3g" or nine significant digits give nothing.
std::optional<std::uint32_t> Hex(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Both bits must be set: flags 0003 pass, 0001, a route without a gateway, does not.
bool IsUpThroughGateway(std::uint32_t flags) {
    return (flags & (ROUTE_UP | ROUTE_GATEWAY)) == (ROUTE_UP | ROUTE_GATEWAY);
}

// Sixteen bytes written as 32 hexadecimal digits.
std::optional<std::array<std::uint8_t, 16>> Hex128(std::string_view text) {
    std::array<std::uint8_t, 16> bytes{};
    if (text.size() != 2 * bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = Hex(text.substr(2 * i, 2));
        if (!byte) {
            return std::nullopt;
        }
        // Two digits give at most 0xFF, so the cast loses nothing.
        bytes[i] = static_cast<std::uint8_t>(*byte);
    }
    return bytes;
}

// The beginning of a table of the kernel's, at most ROUTE_TABLE_LIMIT bytes.
std::string ReadTable(const char* path) {
    // Files under /proc report no useful size, so a fixed amount is asked for and the string is
    // cut to what came. A file that cannot be opened gives an empty table, hence no gateway.
    std::ifstream file(path);
    std::string table(ROUTE_TABLE_LIMIT, '\0');
    file.read(table.data(), static_cast<std::streamsize>(table.size()));
    table.resize(static_cast<std::size_t>(file.gcount()));
    return table;
}

} // namespace

// Each line: interface, destination, gateway, flags, ... with the addresses
// as the hexadecimal of their bytes in memory, that is in network order.
HostAddress DefaultGatewayIn(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    // The first line holds the column titles.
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
        if (to && via && flags && *to == 0 && *via != 0 && IsUpThroughGateway(*flags)) {
            return HostAddress::FromIpv4(*via);
        }
    }
    return {};
}

HostAddress DefaultGateway() {
    return DefaultGatewayIn(ReadTable("/proc/net/route"));
}

// Each line: destination, its prefix length, source, its prefix length,
// next hop, metric, references, use, flags, interface; the addresses as
// 32 hexadecimal digits, the numbers in hexadecimal. No header line.
std::optional<Ipv6Gateway> DefaultIpv6GatewayIn(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::optional<Ipv6Gateway> found;
    std::uint32_t foundMetric = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, length, source, sourceLength, hop, metricText, references, use,
            flagsText, name;
        if (!(fields >> destination >> length >> source >> sourceLength >> hop >> metricText >>
              references >> use >> flagsText >> name)) {
            continue;
        }
        const auto to = Hex128(destination);
        const auto via = Hex128(hop);
        const auto metric = Hex(metricText);
        const auto flags = Hex(flagsText);
        // The prefix length must be zero as well as the destination, since ::/8, say, is no
        // default route. Only a strictly lower metric replaces an earlier find: of 400, 64 and 64
        // the second row is kept. foundMetric means something only once found is set.
        if (!to || !via || !metric || !flags || *to != std::array<std::uint8_t, 16>{} ||
            length != "00" || *via == std::array<std::uint8_t, 16>{} ||
            !IsUpThroughGateway(*flags) || (found && *metric >= foundMetric)) {
            continue;
        }
        found = Ipv6Gateway{HostAddress::FromIpv6(*via), name};
        foundMetric = *metric;
    }
    return found;
}

HostAddress DefaultIpv6Gateway() {
    const auto gateway = DefaultIpv6GatewayIn(ReadTable("/proc/net/ipv6_route"));
    if (!gateway || gateway->address.GetFamily() != Family::V6) {
        return {};
    }
    const auto& bytes = gateway->address.V6();
    // Tests for fe80::/10, the top ten bits: FE80 to FEBF pass, FEC0 does not.
    const bool linkLocal = bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;
    // A link-local address is ambiguous without its interface. if_nametoindex returns 0 when the
    // interface no longer exists, and then no gateway is reported instead of one that could not be
    // reached.
    const unsigned scope = linkLocal ? if_nametoindex(gateway->interfaceName.c_str()) : 0;
    if (linkLocal && scope == 0) {
        return {};
    }
    return HostAddress::FromIpv6(bytes, scope);
}

HostAddress OwnAddressTowards(const HostAddress& host) {
    const Family family = host.GetFamily();
    // Connecting a UDP socket sends no packet; it makes the kernel choose a route and bind a
    // source address, which getsockname then reads.
    const Socket probe(
        socket(family == Family::V6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
    sockaddr_storage address{};
    const unsigned length = host.ToSocketAddress(9, family, address);
    if (!probe.IsOpen() || length == 0 ||
        connect(probe.Fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        return {};
    }
    sockaddr_storage own{};
    // getsockname reads this as the buffer's size, so it must be set before the call.
    socklen_t ownLength = sizeof own;
    if (getsockname(probe.Fd(), reinterpret_cast<sockaddr*>(&own), &ownLength) != 0) {
        return {};
    }
    return HostAddress::FromSocketAddress(reinterpret_cast<const sockaddr*>(&own));
}

} // namespace platform
