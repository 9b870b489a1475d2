// PcpClient asks the default IPv6 gateway for pinholes in its firewall by
// PCP (RFC 6887): a MAP request for this host's own IPv6 address, sent from
// that address, as a router grants pinholes only to the host they open to.
// Only the gateway's answer to that very request (its nonce, protocol and
// port) ends the wait; anything else that arrives is ignored. A pinhole is
// renewed and deleted with the nonce it was opened with, by which the
// router knows its owner. What the gateway grants (the lease) is what the
// caller gets. No Qt.
#pragma once

#include "routerdatagram.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

using PcpNonce = std::array<std::uint8_t, 12>;

// The gateway's word on a pinhole: result 0 with a lease is granted,
// anything else refused.
struct PcpGrant {
    std::uint8_t result = 0;
    std::chrono::seconds lease{0};

    bool Granted() const { return result == 0 && lease.count() > 0; }
};

// A MAP request opening port (of the protocol's number: 6 TCP, 17 UDP) of
// host for lease; a lease of 0 deletes the pinhole.
std::vector<std::uint8_t> PcpMapRequest(const HostAddress& host, const PcpNonce& nonce,
                                        std::uint8_t protocol, std::uint16_t port,
                                        std::chrono::seconds lease);
// The gateway's answer to that request, when datagram is one.
std::optional<PcpGrant> ParsePcpMapAnswer(std::span<const std::uint8_t> datagram,
                                          const PcpNonce& nonce, std::uint8_t protocol,
                                          std::uint16_t port);

class PcpClient {
public:
    static constexpr std::uint16_t PORT = 5351;

    // None when own is no IPv6 address of this host or there is no way to
    // the gateway.
    static std::optional<PcpClient> Open(const HostAddress& gateway, const HostAddress& own,
                                         std::uint16_t port = PORT);

    // None when the gateway did not answer.
    std::optional<PcpGrant> Map(std::uint8_t protocol, std::uint16_t port,
                                std::chrono::seconds lease, Deadline deadline,
                                const StopSignal& stop) const;

private:
    PcpClient(Socket socket, const HostAddress& own);

    Socket m_socket; // from own, connected to the gateway
    HostAddress m_own;
    PcpNonce m_nonce; // this client's, for all its pinholes
};

} // namespace platform
