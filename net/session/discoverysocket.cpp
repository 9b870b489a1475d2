/*
 * Each datagram is read on a worker thread into one reused buffer, then handled on the
 * user-interface thread while the worker waits, so datagrams are handled one at a time, in the
 * order read. Sending bypasses the worker and uses the same socket directly. An owner calls Stop
 * before Retire.
 */
#include "discoverysocket.h"

#include "datagrams.h"

#include <array>
#include <utility>

namespace net {

CDiscoverySocket::CDiscoverySocket(platform::Socket socket, DatagramHandler onDatagram)
    : m_socket(std::move(socket)), m_onDatagram(std::move(onDatagram)) {}

std::shared_ptr<CDiscoverySocket> CDiscoverySocket::Open(platform::Ipv4 interfaceAddress,
                                                         std::uint16_t port, platform::Ipv4 group,
                                                         DatagramHandler onDatagram) {
    return Serve(platform::OpenGroupSocket(interfaceAddress, port, group), std::move(onDatagram));
}

std::shared_ptr<CDiscoverySocket> CDiscoverySocket::Serve(platform::Socket socket,
                                                          DatagramHandler onDatagram) {
    if (!socket.IsOpen()) {
        return nullptr;
    }
    std::shared_ptr<CDiscoverySocket> discovery(
        new CDiscoverySocket(std::move(socket), std::move(onDatagram)));
    // Started here, not in the constructor, because the thread's lambda needs a shared pointer
    // that already owns the object.
    discovery->m_worker.Start([self = discovery] { self->Receive(); });
    return discovery;
}

int CDiscoverySocket::SendTo(std::span<const std::uint8_t> datagram, platform::Ipv4 address,
                             std::uint16_t port) const {
    return platform::SendTo(m_socket, datagram, address, port);
}

void CDiscoverySocket::Stop() {
    // Raised first, so a handler already on its way to the user-interface thread finds it set and
    // skips the callback.
    m_stopped = true;
    m_worker.RequestStop();
}

void CDiscoverySocket::Receive() {
    std::array<std::uint8_t, DGRAM_MAX_SIZE> buffer{};
    for (;;) {
        platform::Sender from;
        const int got = platform::ReceiveFrom(m_socket, buffer, m_worker.StopSignal(), from);
        if (got == platform::SOCK_STOPPED) {
            return;
        }
        if (got == platform::SOCK_FAILED) {
            // Without the pause, an error that persists would spin this loop.
            CWorker::PauseAfterFailure();
            continue;
        }
        if (got == platform::SOCK_TRUNCATED) {
            continue;
        }
        // Only the bytes received are passed on: a one-byte query gives a span of one.
        const auto datagram = std::span(buffer).first(static_cast<std::size_t>(got));
        // Datagram and sender are views of this loop's locals, so a callback must copy what it
        // keeps.
        const auto handle = [this, datagram, &from] {
            if (!m_stopped) {
                m_onDatagram(datagram, from);
            }
            return true;
        };
        if (!m_worker.RunOnUi(handle)) {
            return;
        }
    }
}

} // namespace net
