// CDiscoverySocket is the UDP socket that every copy holds on the discovery
// port, joined to the group, with the thread that reads it and hands each
// datagram and its sender to the user-interface thread. Always holds: a
// datagram longer than the largest one of the game is dropped unread; after
// Stop no datagram is handed over any more. Shared between its owner and
// its thread, which keeps it alive until it has ended.
#pragma once

#include "sockets.h"
#include "worker.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace net {

class CDiscoverySocket {
public:
    // Runs on the user-interface thread for each datagram.
    using DatagramHandler =
        std::function<void(std::span<const std::uint8_t> datagram, const platform::Sender& from)>;

    // Null when the port cannot be had.
    static std::shared_ptr<CDiscoverySocket> Open(platform::Ipv4 interfaceAddress,
                                                  std::uint16_t port, platform::Ipv4 group,
                                                  DatagramHandler onDatagram);

    // A socket of its own, bound already; null when it is not open.
    static std::shared_ptr<CDiscoverySocket> Serve(platform::Socket socket,
                                                   DatagramHandler onDatagram);

    // One datagram: the bytes sent, or SOCK_FAILED.
    int SendTo(std::span<const std::uint8_t> datagram, platform::Ipv4 address,
               std::uint16_t port) const;
    void Stop();
    // See CWorker::Retire.
    void Retire() { m_worker.Retire(); }

private:
    CDiscoverySocket(platform::Socket socket, DatagramHandler onDatagram);
    void Receive();

    platform::Socket m_socket;
    DatagramHandler m_onDatagram;
    std::atomic<bool> m_stopped{false};
    CWorker m_worker;
};

} // namespace net
