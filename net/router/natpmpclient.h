// NatPmpClient asks the default gateway for port mappings by NAT-PMP
// (RFC 6886): a request is sent again after 250 ms, 500 ms, ... until its
// deadline, and only a well-formed answer to that very request from the
// gateway ends the wait; anything else that arrives is ignored. What the
// gateway grants (the public port, the lease) is what the caller gets. No Qt.
#pragma once

#include "routerdatagram.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

enum class NatPmpProtocol : std::uint8_t { Udp = 1, Tcp = 2 };

struct NatPmpGrant {
    std::uint16_t publicPort = 0;
    std::chrono::seconds lease{0};
};

// The gateway's answer to a request, when datagram is one: a refusal
// comes out as a grant of nothing (port 0). None for a datagram that is
// not that answer.
std::optional<HostAddress> ParsePublicAddressAnswer(std::span<const std::uint8_t> datagram);
std::optional<NatPmpGrant> ParseMappingAnswer(std::span<const std::uint8_t> datagram,
                                              NatPmpProtocol protocol, std::uint16_t privatePort);

class NatPmpClient {
public:
    static constexpr std::uint16_t PORT = 5351;

    // None without a socket towards the gateway.
    static std::optional<NatPmpClient> Open(const HostAddress& gateway, std::uint16_t port = PORT);

    // The gateway's public address; empty when it did not tell one.
    HostAddress PublicAddress(Deadline deadline, const StopSignal& stop) const;
    // The mapping of privatePort; a lease of 0 deletes it. None when the
    // gateway did not answer; a refusal grants port 0.
    std::optional<NatPmpGrant> Map(NatPmpProtocol protocol, std::uint16_t privatePort,
                                   std::chrono::seconds lease, Deadline deadline,
                                   const StopSignal& stop) const;

private:
    explicit NatPmpClient(Socket socket) : m_socket(std::move(socket)) {}

    Socket m_socket; // connected to the gateway: only its datagrams arrive
};

} // namespace platform
