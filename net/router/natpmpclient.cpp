#include "natpmpclient.h"

#include <algorithm>
#include <array>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::uint8_t VERSION = 0;
constexpr std::uint8_t ANSWER = 128;
constexpr std::size_t ADDRESS_ANSWER_SIZE = 12;
constexpr std::size_t MAPPING_ANSWER_SIZE = 16;
constexpr auto FIRST_RETRY = std::chrono::milliseconds(250);

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{Read16(bytes, at)} << 16 | Read16(bytes, at + 2);
}

void Write16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

bool IsAnswer(std::span<const std::uint8_t> datagram, std::size_t size, std::uint8_t opcode) {
    return datagram.size() == size && datagram[0] == VERSION && datagram[1] == ANSWER + opcode;
}

} // namespace

std::optional<HostAddress> ParsePublicAddressAnswer(std::span<const std::uint8_t> datagram) {
    if (!IsAnswer(datagram, ADDRESS_ANSWER_SIZE, 0)) {
        return std::nullopt;
    }
    if (Read16(datagram, 2) != 0) {
        return HostAddress();
    }
    return HostAddress::FromIpv4(htonl(Read32(datagram, 8)));
}

std::optional<NatPmpGrant> ParseMappingAnswer(std::span<const std::uint8_t> datagram,
                                              NatPmpProtocol protocol, std::uint16_t privatePort) {
    const auto opcode = static_cast<std::uint8_t>(protocol);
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
    if (!socket.IsOpen() || gateway.GetFamily() != Family::V4 ||
        connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        return std::nullopt;
    }
    return NatPmpClient(std::move(socket));
}

template <typename Accept>
bool NatPmpClient::Ask(std::span<const std::uint8_t> request, Deadline deadline,
                       const StopSignal& stop, Accept accept) const {
    auto retry = FIRST_RETRY;
    std::array<std::uint8_t, 64> datagram{};
    while (RouterClock::now() < deadline) {
        if (send(m_socket.Fd(), request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
            return false;
        }
        const Deadline resend = std::min(deadline, RouterClock::now() + retry);
        retry *= 2;
        int wait = SOCK_OK;
        while ((wait = WaitReadable(m_socket, stop, MillisecondsLeft(resend))) == SOCK_OK) {
            const auto got = recv(m_socket.Fd(), datagram.data(), datagram.size(), MSG_DONTWAIT);
            // A refused datagram (ICMP) or a truncated one is no answer.
            if (got > 0 && static_cast<std::size_t>(got) < datagram.size() &&
                accept(std::span<const std::uint8_t>(datagram.data(),
                                                     static_cast<std::size_t>(got)))) {
                return true;
            }
        }
        if (wait != SOCK_TIMED_OUT) {
            return false;
        }
    }
    return false;
}

HostAddress NatPmpClient::PublicAddress(Deadline deadline, const StopSignal& stop) const {
    const std::array<std::uint8_t, 2> request{VERSION, 0};
    HostAddress address;
    Ask(request, deadline, stop, [&address](std::span<const std::uint8_t> datagram) {
        const auto answer = ParsePublicAddressAnswer(datagram);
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
    Write16(request, 6, privatePort);
    const auto seconds = static_cast<std::uint32_t>(lease.count());
    Write16(request, 8, static_cast<std::uint16_t>(seconds >> 16));
    Write16(request, 10, static_cast<std::uint16_t>(seconds));
    std::optional<NatPmpGrant> grant;
    Ask(request, deadline, stop, [&](std::span<const std::uint8_t> datagram) {
        grant = ParseMappingAnswer(datagram, protocol, privatePort);
        return grant.has_value();
    });
    return grant;
}

} // namespace platform
