#include "net/connection.h"

#include <array>
#include <utility>
#include <vector>

namespace net {

CConnection::CConnection(platform::Socket socket, MessageHandler onMessage)
    : m_socket(std::move(socket)), m_onMessage(std::move(onMessage)) {
    platform::SetNoDelay(m_socket);
}

std::shared_ptr<CConnection> CConnection::Open(platform::Socket socket, MessageHandler onMessage) {
    std::shared_ptr<CConnection> connection(
        new CConnection(std::move(socket), std::move(onMessage)));
    connection->m_worker.Start([self = connection] { self->Receive(); });
    return connection;
}

void CConnection::BeginGame() {
    m_decided = false;
    std::lock_guard lock(m_mutex);
    m_begun = true;
    m_gateChanged.notify_all();
}

int CConnection::Send(std::span<const std::uint8_t> bytes) const {
    std::lock_guard lock(m_mutex);
    return platform::Send(m_socket, bytes);
}

void CConnection::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_gateChanged.notify_all();
    }
    m_worker.RequestStop();
}

bool CConnection::IsStopped() {
    std::lock_guard lock(m_mutex);
    return m_stopped;
}

bool CConnection::AwaitBegin() {
    std::unique_lock lock(m_mutex);
    m_gateChanged.wait(lock, [this] { return m_begun || m_stopped; });
    return !m_stopped;
}

// The peer sees the end of the stream as soon as the connection has ended here.
void CConnection::Receive() {
    if (AwaitBegin()) {
        ReceiveMessages();
    }
    std::lock_guard lock(m_mutex);
    m_socket.Close();
}

void CConnection::ReceiveMessages() {
    std::array<std::uint8_t, WIRE_RECEIVE_BUFFER> buffer{};
    for (;;) {
        const int got = platform::Receive(m_socket, buffer, m_worker.StopSignal());
        if (got == platform::SOCK_STOPPED) {
            return;
        }
        // A closed stream or a failed read ends the connection as the
        // disconnect message does.
        const std::vector<WireMessage> messages =
            got > 0 ? m_framer.Feed(std::span(buffer).first(static_cast<std::size_t>(got)))
                    : std::vector<WireMessage>{EncodeDisconnect()};
        for (const WireMessage& message : messages) {
            // Stop comes from the user-interface thread, where this runs:
            // a message read before it is dropped.
            const auto handle = [this, &message] {
                return std::intptr_t{!IsStopped() && m_onMessage(*this, message) ? 1 : 0};
            };
            if (m_worker.RunOnUi(handle) == 0) {
                return;
            }
        }
    }
}

} // namespace net
