/*
 * Builds NAT-PMP requests, sends them through AskGateway and matches what comes back against the
 * request. The parsers separate two outcomes: nullopt means the datagram is not the answer and the
 * wait goes on, while a refusal is an answer and ends it. The lambdas store the parsed result and
 * return that distinction. A client comes only from Open, and calls share nothing but its
 * connected socket.
 */
#include "natpmpclient.h"

#include <array>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::uint8_t VERSION = 0;
constexpr std::uint8_t ANSWER = 128;
constexpr std::size_t ADDRESS_ANSWER_SIZE = 12;
constexpr std::size_t MAPPING_ANSWER_SIZE = 16;

// The size is compared first, which keeps the two index reads in bounds. An answer carries the
// request's opcode plus 128: 128 for the public address, 129 for UDP, 130 for TCP.
bool IsAnswer(std::span<const std::uint8_t> datagram, std::size_t size, std::uint8_t opcode) {
    return datagram.size() == size && datagram[0] == VERSION && datagram[1] == ANSWER + opcode;
}

} // namespace

std::optional<HostAddress> ParsePublicAddressAnswer(std::span<const std::uint8_t> datagram) {
    if (!IsAnswer(datagram, ADDRESS_ANSWER_SIZE, 0)) {
        return std::nullopt;
    }
    // A nonzero result code is a refusal: an empty address inside a filled optional, not nullopt.
    if (Read16(datagram, 2) != 0) {
        return HostAddress();
    }
    // FromIpv4 takes network order, so htonl undoes the conversion made by Read32.
    return HostAddress::FromIpv4(htonl(Read32(datagram, 8)));
}

std::optional<NatPmpGrant> ParseMappingAnswer(std::span<const std::uint8_t> datagram,
                                              NatPmpProtocol protocol, std::uint16_t privatePort) {
    const auto opcode = static_cast<std::uint8_t>(protocol);
    // The private port tells apart answers for different mappings of one protocol, such as a late
    // answer to an earlier request.
    if (!IsAnswer(datagram, MAPPING_ANSWER_SIZE, opcode) || Read16(datagram, 8) != privatePort) {
        return std::nullopt;
    }
    if (Read16(datagram, 2) != 0) {
        return NatPmpGrant{};
    }
    return NatPmpGrant{Read16(datagram, 10), std::chrono::seconds(Read32(datagram, 12))};
}

std::optional<NatPmpClient> NatPmpClient::Open(const HostAddress& gateway, std::uint16_t port) {
    Socket socket = OpenUdp();
    sockaddr_storage address{};
    const unsigned length = gateway.ToSocketAddress(port, Family::V4, address);
    // The family is tested before connect, so an address of another family never reaches the call.
    if (!socket.IsOpen() || gateway.GetFamily() != Family::V4 ||
        connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        return std::nullopt;
    }
    return NatPmpClient(std::move(socket));
}

HostAddress NatPmpClient::PublicAddress(Deadline deadline, const StopSignal& stop) const {
    const std::array<std::uint8_t, 2> request{VERSION, 0};
    HostAddress address;
    AskGateway(m_socket, request, deadline, stop,
               [&address](std::span<const std::uint8_t> datagram) {
                   const auto answer = ParsePublicAddressAnswer(datagram);
                   // Stays empty after a foreign datagram, so silence and refusal look the same to
                   // the caller.
                   address = answer.value_or(HostAddress());
                   return answer.has_value();
               });
    return address;
}

std::optional<NatPmpGrant> NatPmpClient::Map(NatPmpProtocol protocol, std::uint16_t privatePort,
                                             std::chrono::seconds lease, Deadline deadline,
                                             const StopSignal& stop) const {
    std::array<std::uint8_t, 12> request{VERSION, static_cast<std::uint8_t>(protocol)};
    Write16(request, 4, privatePort);
    // The same number is proposed as the public port; the gateway may grant another, so callers
    // must use publicPort from the grant.
    Write16(request, 6, privatePort);
    // The lease must be between 0 and 2^32 - 1 seconds, or the cast changes it.
    Write32(request, 8, static_cast<std::uint32_t>(lease.count()));
    std::optional<NatPmpGrant> grant;
    AskGateway(m_socket, request, deadline, stop, [&](std::span<const std::uint8_t> datagram) {
        grant = ParseMappingAnswer(datagram, protocol, privatePort);
        return grant.has_value();
    });
    return grant;
}

} // namespace platform
