// HostAddress is one host's IP address of either family, as the game
// connection, the knock and a typed server address need it. An IPv4 address
// that reaches a dual-stack socket as ::ffff:a.b.c.d is always held as the
// IPv4 address a.b.c.d, so the two forms of one host compare equal: a knock
// that came over IPv4 matches the connection that a dual-stack listener
// accepted from the same host. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;
struct sockaddr_storage;

namespace platform {

using Ipv4 = std::uint32_t; // network byte order

enum class Family { None, V4, V6 };

class HostAddress {
public:
    HostAddress() = default;
    static HostAddress FromIpv4(Ipv4 address);
    // Sixteen bytes in network order; a v4-mapped one becomes IPv4.
    static HostAddress FromIpv6(const std::array<std::uint8_t, 16>& bytes, std::uint32_t scope = 0);
    // The address of a socket address of either family, with its port; none
    // for another family.
    static HostAddress FromSocketAddress(const sockaddr* address, std::uint16_t* port = nullptr);
    // Strictly a dotted IPv4 address or an IPv6 address, without brackets.
    static std::optional<HostAddress> FromText(std::string_view text);

    Family GetFamily() const { return m_family; }
    bool IsEmpty() const { return m_family == Family::None; }
    // The IPv4 address, or 0 for none or IPv6.
    Ipv4 V4() const { return m_family == Family::V4 ? m_v4 : 0; }
    const std::array<std::uint8_t, 16>& V6() const { return m_v6; }

    // Dotted IPv4 or the shortest IPv6 text, as a friend types it.
    std::string ToText() const;
    // The socket address of port at this address for a socket of family
    // (an IPv4 address on an IPv6 socket is v4-mapped); its length, or 0 when
    // it cannot be had.
    unsigned ToSocketAddress(std::uint16_t port, Family socketFamily, sockaddr_storage& out) const;

    // A global unicast IPv6 address (2000::/3), one a friend can reach.
    bool IsGlobalIpv6() const;
    // An IPv4 address that is not reachable from the internet: private
    // (10/8, 172.16/12, 192.168/16), shared by a carrier's NAT (100.64/10),
    // loopback or link-local.
    bool IsPrivateOrSharedIpv4() const;

    bool operator==(const HostAddress& other) const;

private:
    Family m_family = Family::None;
    Ipv4 m_v4 = 0;
    std::array<std::uint8_t, 16> m_v6{};
    std::uint32_t m_scope = 0;
};

} // namespace platform
