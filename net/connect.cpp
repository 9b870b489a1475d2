// CNetwork's ways to a game connection: creating a server, and connecting
// to one from the server table or at a typed address.
#include "net/network.h"
#include "net/networktext.h"

#include "net/datagrams.h"
#include "platform/messagebox.h"

#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int LISTEN_BACKLOG = 1;
// Connecting is retried while refused for this long; a host that does not
// answer at all is given up after the same time.
constexpr auto CONNECT_LIMIT = std::chrono::seconds(2);
constexpr auto CONNECT_RETRY_PAUSE = std::chrono::milliseconds(20);

constexpr std::array<std::uint8_t, 1> KNOCK{net::DGRAM_KNOCK};
// For 20 s: a server sends its half of the handshake again after 1, 3, 7 and 15 s.
constexpr int KNOCK_REPEATS = 40;
constexpr auto KNOCK_REPEAT_INTERVAL = std::chrono::milliseconds(500);

} // namespace

bool CNetwork::MayEndConnection() const {
    if (!HasListeningSocket() && !HasGameSocket()) {
        return true;
    }
    return platform::MessageBox(NetworkText::tr("Do you want to end the connection?"),
                                platform::MB_YESNO) != platform::IDNO;
}

NetResult CNetwork::CreateServer() {
    if (!m_owner.HasWholeFleet()) {
        return NetResult::NoFleet;
    }
    if (!MayEndConnection()) {
        return NetResult::Declined;
    }
    CloseConnection();
    if (!IsUsable()) {
        return NetResult::Failed;
    }
    platform::Socket listener = platform::OpenTcp();
    // A game that ended here a moment ago leaves its connection waiting out
    // its time on this port; that must not keep a new server from binding it.
    platform::SetReuseAddress(listener);
    if (platform::Bind(listener, m_ownAddress, m_config.gamePort) != platform::SOCK_OK) {
        return NetResult::Failed;
    }
    platform::Listen(listener, LISTEN_BACKLOG);
    m_listener = net::CListener::Open(
        std::move(listener), [this](int result, platform::Socket accepted, platform::Ipv4 peer) {
            OnAccepted(result, std::move(accepted), peer);
        });
    m_owner.OnServerCreated();
    m_serverName = platform::HostName();
    m_discovery->SendTo(net::EncodeAnnouncement(m_serverName), m_config.group,
                        m_config.discoveryPort);
    return NetResult::Done;
}

NetResult CNetwork::ConnectToServer(int index) {
    if (!m_owner.HasWholeFleet()) {
        return NetResult::NoFleet;
    }
    if (!MayEndConnection()) {
        return NetResult::Declined;
    }
    CloseConnection();
    if (!IsUsable() || index < 0 || index >= m_servers.Count()) {
        return NetResult::Failed;
    }
    const platform::Ipv4 server = m_servers.Entries()[static_cast<std::size_t>(index)].address;
    return ConnectByKnock(server, [discovery = m_discovery, server, port = m_config.discoveryPort] {
        return discovery->SendTo(KNOCK, server, port);
    });
}

NetResult CNetwork::ConnectToAddress(platform::Ipv4 address) {
    if (!m_owner.HasWholeFleet()) {
        return NetResult::NoFleet;
    }
    if (!MayEndConnection()) {
        return NetResult::Declined;
    }
    CloseConnection();
    if (!IsUsable()) {
        return NetResult::Failed;
    }
    // The knock leaves from a socket of its own, closed after its repeats.
    auto knockFrom = std::make_shared<platform::Socket>(platform::OpenUdp());
    if (platform::Bind(*knockFrom, m_ownAddress, m_config.knockPort) != platform::SOCK_OK) {
        return NetResult::Failed;
    }
    return ConnectByKnock(address, [knockFrom, address, port = m_config.discoveryPort] {
        return platform::SendTo(*knockFrom, KNOCK, address, port);
    });
}

// A knock may be lost, or come before the server's side of the handshake is
// complete (its answer lost and sent again): the connection would then wait
// unseen in the server's backlog. So the knock is repeated for a while once
// the connection is made; a server that has accepted it takes no more knocks.
NetResult CNetwork::ConnectByKnock(platform::Ipv4 server, std::function<int()> knock) {
    if (knock() < 0) {
        return NetResult::Failed;
    }
    platform::Socket socket = ConnectWithRetries(server);
    if (!socket.IsOpen()) {
        return NetResult::Failed;
    }
    knock();
    m_knockAgain = std::move(knock);
    m_knocksLeft = KNOCK_REPEATS;
    m_knockTimer.start(KNOCK_REPEAT_INTERVAL);
    StartGame(std::move(socket), server);
    m_owner.OnConnected(NetRole::Client);
    m_owner.HideNetworkDialog();
    m_owner.OnStatusChanged();
    return NetResult::Done;
}

void CNetwork::KnockAgain() {
    if (!m_game || m_knocksLeft-- <= 0) {
        StopKnocking();
        return;
    }
    m_knockAgain();
}

void CNetwork::StopKnocking() {
    m_knockTimer.stop();
    m_knockAgain = nullptr;
}

platform::Socket CNetwork::ConnectWithRetries(platform::Ipv4 server) const {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + CONNECT_LIMIT;
    platform::Socket socket = platform::OpenTcp();
    while (socket.IsOpen()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            break;
        }
        const int timeoutMs = static_cast<int>(left.count());
        if (platform::Connect(socket, server, m_config.gamePort, timeoutMs) == platform::SOCK_OK) {
            return socket;
        }
        std::this_thread::sleep_for(CONNECT_RETRY_PAUSE);
    }
    return platform::Socket();
}

void CNetwork::StartGame(platform::Socket socket, platform::Ipv4 peer) {
    RetireEnded();
    m_game = net::CConnection::Open(
        std::move(socket), [this](net::CConnection& connection, const net::WireMessage& message) {
            return OnPeerMessage(connection, message);
        });
    m_peer = peer;
}

void CNetwork::BeginGame() {
    if (m_game) {
        m_game->BeginGame();
    }
}
