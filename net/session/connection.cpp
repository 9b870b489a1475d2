#include "connection.h"

#include <algorithm>
#include <array>
#include <utility>

namespace net {
namespace {

constexpr std::chrono::milliseconds LOOK_AGAIN_WHILE_UNREAD{100};

} // namespace

CConnection::CConnection(platform::Socket socket, MessageHandler onMessage, SendLimits limits)
    : m_socket(std::move(socket)), m_onMessage(std::move(onMessage)), m_limits(limits) {
    platform::SetNoDelay(m_socket);
}

std::shared_ptr<CConnection> CConnection::Open(platform::Socket socket, MessageHandler onMessage,
                                               SendLimits limits) {
    std::shared_ptr<CConnection> connection(
        new CConnection(std::move(socket), std::move(onMessage), limits));
    connection->m_worker.Start([self = connection] { self->Receive(); });
    return connection;
}

void CConnection::BeginGame() {
    m_decided = false;
    WatchSilence(true);
    std::lock_guard lock(m_mutex);
    m_begun = true;
    m_gateChanged.notify_all();
}

void CConnection::GameDecided() {
    m_decided = true;
    WatchSilence(false);
}

void CConnection::WatchSilence(bool on) {
    std::lock_guard lock(m_mutex);
    platform::KeepAlive keepAlive = m_limits.silence;
    keepAlive.on = keepAlive.on && on;
    platform::SetKeepAlive(m_socket, keepAlive);
}

int CConnection::Send(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    std::span<const std::uint8_t> left = bytes;
    if (!m_givenUp && m_queued.empty()) {
        const int sent = platform::SendNow(m_socket, bytes);
        if (sent < 0) {
            return platform::SOCK_FAILED;
        }
        left = bytes.subspan(static_cast<std::size_t>(sent));
    }
    const std::size_t unread =
        m_queuedBytes + left.size() + platform::UnacknowledgedBytes(m_socket);
    m_givenUp = m_givenUp || unread > m_limits.unreadBytes;
    if (!m_givenUp && !left.empty()) {
        // What is left of a message is still a message of its own: written
        // alone, never joined to the next one.
        m_queued.emplace_back(left.begin(), left.end());
        m_queuedBytes += left.size();
    }
    // The receive thread looks at once at what now waits, in the queue or in
    // the kernel.
    m_sendsChanged.Raise();
    return m_givenUp ? platform::SOCK_FAILED : static_cast<int>(bytes.size());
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

// The kernel tells no thread when the peer takes its bytes, so while some
// wait the receive thread looks again now and then.
int CConnection::MillisecondsToLookAgain() {
    std::lock_guard lock(m_mutex);
    // Bytes not even sent wait for the peer to read; bytes sent and not yet
    // acknowledged are on their way, or the peer's system has gone.
    const bool unsent = !m_queued.empty() || platform::UnsentBytes(m_socket) != 0;
    const bool unacknowledged = unsent || platform::UnacknowledgedBytes(m_socket) != 0;
    const Clock::time_point now = Clock::now();
    m_unsent.Update(unsent, now);
    m_unacknowledged.Update(unacknowledged, now);
    const std::chrono::milliseconds unsentLeft = m_unsent.Left(m_limits.unreadFor, now);
    const std::chrono::milliseconds unacknowledgedLeft =
        m_unacknowledged.Left(m_limits.unacknowledgedFor, now);
    m_givenUp = m_givenUp || unsentLeft.count() == 0 || unacknowledgedLeft.count() == 0;
    if (m_givenUp) {
        return 0;
    }
    if (!unacknowledged) {
        return -1;
    }
    const auto left = unsent ? std::min(unsentLeft, unacknowledgedLeft) : unacknowledgedLeft;
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
        left.count(), 1, LOOK_AGAIN_WHILE_UNREAD.count()));
}

void CConnection::Stretch::Update(bool now, Clock::time_point at) {
    if (!now || !holds) {
        since = at;
    }
    holds = now;
}

std::chrono::milliseconds CConnection::Stretch::Left(std::chrono::milliseconds limit,
                                                     Clock::time_point at) const {
    if (!holds) {
        return std::chrono::milliseconds(-1);
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(since + limit - at);
    return std::max(left, std::chrono::milliseconds(0));
}

bool CConnection::HasQueued() {
    std::lock_guard lock(m_mutex);
    return !m_queued.empty();
}

// One write a message, as long as the kernel takes them whole.
void CConnection::WriteQueued() {
    std::lock_guard lock(m_mutex);
    while (!m_queued.empty()) {
        const std::span<const std::uint8_t> rest =
            std::span<const std::uint8_t>(m_queued.front()).subspan(m_queuedSent);
        const int sent = platform::SendNow(m_socket, rest);
        if (sent <= 0) {
            return;
        }
        m_queuedBytes -= static_cast<std::size_t>(sent);
        m_queuedSent += static_cast<std::size_t>(sent);
        if (m_queuedSent < m_queued.front().size()) {
            return;
        }
        m_queued.pop_front();
        m_queuedSent = 0;
    }
}

void CConnection::ReceiveMessages() {
    std::array<std::uint8_t, WIRE_RECEIVE_BUFFER> buffer{};
    for (;;) {
        // Cleared before the queue is looked at, so a send after the look wakes the wait.
        m_sendsChanged.Clear();
        const int timeoutMs = MillisecondsToLookAgain();
        if (timeoutMs == 0) {
            HandOver({WireUnit(EncodeDisconnect())});
            return;
        }
        platform::Readiness ready;
        const int wait = platform::WaitReady(m_socket, {true, HasQueued()}, m_worker.StopSignal(),
                                             m_sendsChanged, timeoutMs, ready);
        if (wait == platform::SOCK_STOPPED) {
            return;
        }
        if (ready.writable) {
            WriteQueued();
        }
        if (!ready.readable && wait != platform::SOCK_FAILED) {
            continue;
        }
        const int got =
            wait == platform::SOCK_FAILED ? wait : platform::ReceiveNow(m_socket, buffer);
        if (got == platform::SOCK_NOTHING) {
            continue;
        }
        // A closed stream or a failed read ends the connection as the
        // disconnect message does.
        const std::vector<WireUnit> units =
            got > 0 ? m_framer.Feed(std::span(buffer).first(static_cast<std::size_t>(got)))
                    : std::vector<WireUnit>{EncodeDisconnect()};
        if (!HandOver(units)) {
            return;
        }
    }
}

// False once the receive thread is to end. A frame is decoded here, on the
// receive thread; what the decoder drops never reaches the user-interface thread.
bool CConnection::HandOver(const std::vector<WireUnit>& units) {
    for (const WireUnit& unit : units) {
        // Stop comes from the user-interface thread, where this runs:
        // a message read before it is dropped.
        if (const auto* message = std::get_if<WireMessage>(&unit)) {
            const auto handle = [this, message] {
                return !IsStopped() && m_onMessage(*this, *message);
            };
            if (!m_worker.RunOnUi(handle)) {
                return false;
            }
            continue;
        }
        const std::optional<PeerMessage> peerMessage =
            DecodePeerMessage(std::get<ExtensionFrame>(unit));
        if (!peerMessage) {
            continue;
        }
        const auto handle = [this, &peerMessage] {
            if (IsStopped()) {
                return false;
            }
            if (m_onPeerMessage) {
                m_onPeerMessage(*this, *peerMessage);
            }
            return true;
        };
        if (!m_worker.RunOnUi(handle)) {
            return false;
        }
    }
    return true;
}

} // namespace net
