// One question to the gateway by datagram, as NAT-PMP and PCP ask theirs:
// sent again after 250 ms, 500 ms, ... until its deadline, on a socket
// connected to the gateway, so that only the gateway's datagrams arrive;
// anything that is not the answer is passed over. No Qt.
#pragma once

#include "routerhttp.h"

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

// The largest datagram a gateway's answer may be (PCP's limit); a longer
// one is no answer.
constexpr std::size_t GATEWAY_DATAGRAM_LIMIT = 1100;

// Numbers in network order, as the gateway's datagrams carry them.
inline std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{Read16(bytes, at)} << 16 | Read16(bytes, at + 2);
}

inline void Write16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

inline void Write32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    Write16(bytes, at, static_cast<std::uint16_t>(value >> 16));
    Write16(bytes, at + 2, static_cast<std::uint16_t>(value));
}

// Sends request until accept takes a datagram: false when the deadline
// passed first, the socket failed or stop was raised.
bool AskGateway(const Socket& socket, std::span<const std::uint8_t> request, Deadline deadline,
                const StopSignal& stop,
                const std::function<bool(std::span<const std::uint8_t>)>& accept);

} // namespace platform
