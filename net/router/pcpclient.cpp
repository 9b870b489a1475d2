#include "pcpclient.h"

#include <algorithm>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>

namespace platform {
namespace {

PcpNonce RandomNonce() {
    std::random_device random;
    PcpNonce nonce{};
    for (std::uint8_t& byte : nonce) {
        byte = static_cast<std::uint8_t>(random());
    }
    return nonce;
}

// PCP's version, the opcode of MAP, and the flag of an answer on it.
constexpr std::uint8_t VERSION = 2;
constexpr std::uint8_t OPCODE_MAP = 1;
constexpr std::uint8_t ANSWER = 0x80;
// The common header, then MAP's nonce, protocol, reserved bytes, internal
// and external ports and the external address.
constexpr std::size_t HEADER_SIZE = 24;
constexpr std::size_t MAP_SIZE = HEADER_SIZE + 36;
constexpr std::size_t NONCE_AT = HEADER_SIZE;
constexpr std::size_t PROTOCOL_AT = HEADER_SIZE + 12;
constexpr std::size_t PORT_AT = HEADER_SIZE + 16;

} // namespace

std::vector<std::uint8_t> PcpMapRequest(const HostAddress& host, const PcpNonce& nonce,
                                        std::uint8_t protocol, std::uint16_t port,
                                        std::chrono::seconds lease) {
    std::vector<std::uint8_t> request(MAP_SIZE, 0);
    request[0] = VERSION;
    request[1] = OPCODE_MAP;
    Write32(request, 4, static_cast<std::uint32_t>(lease.count()));
    std::ranges::copy(host.V6(), request.begin() + 8);
    std::ranges::copy(nonce, request.begin() + NONCE_AT);
    request[PROTOCOL_AT] = protocol;
    Write16(request, PORT_AT, port);
    Write16(request, PORT_AT + 2, port);
    // The external address stays ::, "any", as a pinhole has no other.
    return request;
}

// An answer is at least the request's size and a whole number of 32-bit
// words: options may follow, which the game does not ask for and passes
// over.
std::optional<PcpGrant> ParsePcpMapAnswer(std::span<const std::uint8_t> datagram,
                                          const PcpNonce& nonce, std::uint8_t protocol,
                                          std::uint16_t port) {
    if (datagram.size() < MAP_SIZE || datagram.size() > GATEWAY_DATAGRAM_LIMIT ||
        datagram.size() % 4 != 0 || datagram[0] != VERSION ||
        datagram[1] != (ANSWER | OPCODE_MAP) ||
        !std::ranges::equal(datagram.subspan(NONCE_AT, nonce.size()), nonce) ||
        datagram[PROTOCOL_AT] != protocol || Read16(datagram, PORT_AT) != port) {
        return std::nullopt;
    }
    return PcpGrant{datagram[3], std::chrono::seconds(Read32(datagram, 4))};
}

PcpClient::PcpClient(Socket socket, const HostAddress& own)
    : m_socket(std::move(socket)), m_own(own), m_nonce(RandomNonce()) {}

std::optional<PcpClient> PcpClient::Open(const HostAddress& gateway, const HostAddress& own,
                                         std::uint16_t port) {
    if (gateway.GetFamily() != Family::V6 || own.GetFamily() != Family::V6) {
        return std::nullopt;
    }
    Socket socket(::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
    sockaddr_storage from{};
    sockaddr_storage to{};
    const unsigned fromLength = own.ToSocketAddress(0, Family::V6, from);
    const unsigned toLength = gateway.ToSocketAddress(port, Family::V6, to);
    if (!socket.IsOpen() || fromLength == 0 || toLength == 0 ||
        bind(socket.Fd(), reinterpret_cast<const sockaddr*>(&from), fromLength) != 0 ||
        connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&to), toLength) != 0) {
        return std::nullopt;
    }
    return PcpClient(std::move(socket), own);
}

std::optional<PcpGrant> PcpClient::Map(std::uint8_t protocol, std::uint16_t port,
                                       std::chrono::seconds lease, Deadline deadline,
                                       const StopSignal& stop) const {
    const auto request = PcpMapRequest(m_own, m_nonce, protocol, port, lease);
    std::optional<PcpGrant> grant;
    AskGateway(m_socket, request, deadline, stop, [&](std::span<const std::uint8_t> datagram) {
        grant = ParsePcpMapAnswer(datagram, m_nonce, protocol, port);
        return grant.has_value();
    });
    return grant;
}

} // namespace platform
