/*
 * The From functions bring socket addresses, raw bytes and text down to one form, in which a
 * v4-mapped IPv6 address has already become IPv4; the comparison and the range checks rely on
 * that. ToSocketAddress goes the other way and maps IPv4 back when the socket is IPv6. IPv4
 * addresses stay in network byte order throughout and are converted only to test them against a
 * block.
 */
#include "hostaddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 12> V4_MAPPED_PREFIX = {0, 0, 0, 0, 0,    0,
                                                           0, 0, 0, 0, 0xff, 0xff};

bool InIpv4Block(Ipv4 address, std::uint32_t block, int prefixBits) {
    const std::uint32_t mask = prefixBits == 0 ? 0 : ~std::uint32_t{0} << (32 - prefixBits);
    return (ntohl(address) & mask) == (block & mask);
}

constexpr std::uint32_t Block(std::uint8_t a, std::uint8_t b) {
    return std::uint32_t{a} << 24 | std::uint32_t{b} << 16;
}

} // namespace

HostAddress HostAddress::FromIpv4(Ipv4 address) {
    HostAddress host;
    host.m_family = Family::V4;
    host.m_v4 = address;
    return host;
}

HostAddress HostAddress::FromIpv6(const std::array<std::uint8_t, 16>& bytes, std::uint32_t scope) {
    // A mapped address loses its scope here, as FromIpv4 leaves m_scope at 0.
    if (std::memcmp(bytes.data(), V4_MAPPED_PREFIX.data(), V4_MAPPED_PREFIX.size()) == 0) {
        Ipv4 v4 = 0;
        std::memcpy(&v4, bytes.data() + V4_MAPPED_PREFIX.size(), sizeof v4);
        return FromIpv4(v4);
    }
    HostAddress host;
    host.m_family = Family::V6;
    host.m_v6 = bytes;
    host.m_scope = scope;
    return host;
}

// port is written only for the two IP families; otherwise the caller's value stays as it was.
// address must point to a whole structure of the family it names, since that many bytes are
// copied.
HostAddress HostAddress::FromSocketAddress(const sockaddr* address, std::uint16_t* port) {
    if (address == nullptr) {
        return {};
    }
    if (address->sa_family == AF_INET) {
        sockaddr_in v4{};
        std::memcpy(&v4, address, sizeof v4);
        if (port != nullptr) {
            *port = ntohs(v4.sin_port);
        }
        return FromIpv4(v4.sin_addr.s_addr);
    }
    if (address->sa_family == AF_INET6) {
        sockaddr_in6 v6{};
        std::memcpy(&v6, address, sizeof v6);
        if (port != nullptr) {
            *port = ntohs(v6.sin6_port);
        }
        std::array<std::uint8_t, 16> bytes{};
        std::memcpy(bytes.data(), &v6.sin6_addr, bytes.size());
        return FromIpv6(bytes, v6.sin6_scope_id);
    }
    return {};
}

std::optional<HostAddress> HostAddress::FromText(std::string_view text) {
    // inet_pton needs a terminating zero, which a string_view doesn't promise.
    const std::string terminated(text);
    in_addr v4{};
    if (inet_pton(AF_INET, terminated.c_str(), &v4) == 1) {
        return FromIpv4(v4.s_addr);
    }
    std::array<std::uint8_t, 16> v6{};
    if (inet_pton(AF_INET6, terminated.c_str(), v6.data()) == 1) {
        return FromIpv6(v6);
    }
    return std::nullopt;
}

// An empty address gives an empty string, because text starts zeroed and neither branch fills it.
std::string HostAddress::ToText() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (m_family == Family::V4) {
        const in_addr in{m_v4};
        inet_ntop(AF_INET, &in, text, sizeof text);
    } else if (m_family == Family::V6) {
        inet_ntop(AF_INET6, m_v6.data(), text, sizeof text);
    }
    return text;
}

unsigned HostAddress::ToSocketAddress(std::uint16_t port, Family socketFamily,
                                      sockaddr_storage& out) const {
    // Cleared before any check, so out is all zero when 0 is returned.
    out = {};
    if (m_family == Family::V4 && socketFamily == Family::V4) {
        sockaddr_in v4{};
        v4.sin_family = AF_INET;
        v4.sin_addr.s_addr = m_v4;
        v4.sin_port = htons(port);
        std::memcpy(&out, &v4, sizeof v4);
        return sizeof v4;
    }
    // What gets past this is an IPv4 or IPv6 address for an IPv6 socket; an IPv6 address can't be
    // put on an IPv4 one.
    if (m_family == Family::None || socketFamily != Family::V6) {
        return 0;
    }
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    if (m_family == Family::V4) {
        std::memcpy(v6.sin6_addr.s6_addr, V4_MAPPED_PREFIX.data(), V4_MAPPED_PREFIX.size());
        std::memcpy(v6.sin6_addr.s6_addr + V4_MAPPED_PREFIX.size(), &m_v4, sizeof m_v4);
    } else {
        std::memcpy(v6.sin6_addr.s6_addr, m_v6.data(), m_v6.size());
        v6.sin6_scope_id = m_scope;
    }
    std::memcpy(&out, &v6, sizeof v6);
    return sizeof v6;
}

bool HostAddress::IsGlobalIpv6() const {
    // The mask keeps the top three bits: a first byte of 0x2A gives 0x20 and counts, while 0xFE
    // gives 0xE0 and doesn't.
    return m_family == Family::V6 && (m_v6[0] & 0xe0) == 0x20;
}

bool HostAddress::IsPrivateOrSharedIpv4() const {
    if (m_family != Family::V4) {
        return false;
    }
    return InIpv4Block(m_v4, Block(10, 0), 8) || InIpv4Block(m_v4, Block(100, 64), 10) ||
           InIpv4Block(m_v4, Block(172, 16), 12) || InIpv4Block(m_v4, Block(192, 168), 16) ||
           InIpv4Block(m_v4, Block(127, 0), 8) || InIpv4Block(m_v4, Block(169, 254), 16) ||
           m_v4 == 0;
}

bool HostAddress::operator==(const HostAddress& other) const {
    if (m_family != other.m_family) {
        return false;
    }
    switch (m_family) {
    case Family::V4:
        return m_v4 == other.m_v4;
    case Family::V6:
        // m_scope takes no part, so the same sixteen bytes with different scopes compare equal.
        return m_v6 == other.m_v6;
    // Two empty addresses are equal.
    case Family::None:
        break;
    }
    return true;
}

} // namespace platform
