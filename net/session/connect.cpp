// CNetwork's ways to a game connection: creating a server, and connecting
// to one from the server table or at a typed address.
#include "network.h"

#include "datagrams.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>

namespace {

// Room for a burst of connections while the listener's thread takes them: a
// full backlog drops the next one's handshake, and its player waits a
// second or three, past the time a connect is given.
constexpr int LISTEN_BACKLOG = 16;

constexpr std::array<std::uint8_t, 1> KNOCK{net::DGRAM_KNOCK};
// For 20 s: a server sends its half of the handshake again after 1, 3, 7 and 15 s.
constexpr int KNOCK_REPEATS = 40;
constexpr auto KNOCK_REPEAT_INTERVAL = std::chrono::milliseconds(500);

constexpr auto ROUTER_LEASE = std::chrono::hours(1);

} // namespace

NetResult CNetwork::CreateServer(bool openRouterPorts) {
    CloseConnection();
    if (!HasAnAddress()) {
        return NetResult::Failed;
    }
    // Reached by any address of this host, VPNs included; a game that ended
    // here a moment ago leaves its connection waiting out its time on this
    // port, and that must not keep a new server from binding it.
    platform::Socket listener = platform::OpenDualStackListener(m_config.gamePort);
    if (!listener.IsOpen()) {
        return NetResult::Failed;
    }
    platform::Listen(listener, LISTEN_BACKLOG);
    m_listener =
        net::CListener::Open(std::move(listener), [this](int result, platform::Socket accepted,
                                                         const platform::HostAddress& peer) {
            OnAccepted(result, std::move(accepted), peer);
        });
    m_serverName = platform::HostName();
    if (m_discovery) {
        m_discovery->SendTo(net::EncodeAnnouncement(m_serverName), m_config.group,
                            m_config.discoveryPort);
    }
    if (openRouterPorts) {
        const platform::RouterPortsRequest request{m_config.gamePort, m_config.discoveryPort,
                                                   m_ownIpv6, ROUTER_LEASE};
        m_routerPorts = net::CRouterPorts::Open(
            request, [this](const platform::RouterMapping& mapping) { OnRouterPorts(mapping); });
    }
    m_owner.OnHostAddress(FriendAddress());
    return NetResult::Done;
}

// Friends outside reach this server only through a router that forwards its
// ports from an address of the internet, or at this host's global IPv6
// address once the router has opened it; otherwise, or once a renewal has
// failed, the player hears it once, and whether the IPv6 address is the
// one kept closed.
void CNetwork::OnRouterPorts(const platform::RouterMapping& mapping) {
    if (!HasListeningSocket()) {
        return;
    }
    const bool reachable = mapping.way != platform::RouterWay::None &&
                           mapping.external.GetFamily() == platform::Family::V4 &&
                           !mapping.external.IsPrivateOrSharedIpv4();
    m_routerAddress = reachable ? mapping.external : platform::HostAddress();
    m_routerPort = mapping.externalPort;
    m_ipv6Open = mapping.ipv6Open;
    m_owner.OnHostAddress(FriendAddress());
    if (reachable || (m_ipv6Open && m_ownIpv6.IsGlobalIpv6())) {
        return;
    }
    const ServerFailure failure =
        m_ownIpv6.IsGlobalIpv6() ? ServerFailure::Ipv6Closed : ServerFailure::Unreachable;
    Report([this, failure] { m_owner.OnServerFailed(failure); });
}

NetResult CNetwork::ConnectToServer(int index) {
    CloseConnection();
    if (!HasLanDiscovery() || index < 0 || index >= m_servers.Count()) {
        return NetResult::Failed;
    }
    const platform::Ipv4 server = m_servers.Entries()[static_cast<std::size_t>(index)].address;
    auto knock = [discovery = m_discovery, server, port = m_config.discoveryPort] {
        return discovery->SendTo(KNOCK, server, port);
    };
    if (knock() < 0) {
        return NetResult::Failed;
    }
    const platform::HostAddress address = platform::HostAddress::FromIpv4(server);
    Dial(
        [address, port = m_config.gamePort](const platform::StopSignal& stop) {
            net::Dialed dialed;
            int outcome = platform::SOCK_FAILED;
            dialed.connection = net::ConnectWithRetries(address, port, stop, outcome);
            dialed.server = address;
            return dialed;
        },
        std::move(knock));
    return NetResult::Dialing;
}

NetResult CNetwork::ConnectToTyped(const net::TypedServer& typed) {
    CloseConnection();
    if (!HasAnAddress()) {
        return NetResult::Failed;
    }
    const net::DialWay way{{m_config.gamePort, m_config.discoveryPort, m_config.knockPort},
                           m_config.lookUp};
    Dial(
        [typed, way](const platform::StopSignal& stop) { return net::DialTyped(typed, way, stop); },
        nullptr);
    return NetResult::Dialing;
}

void CNetwork::Dial(net::CDial::Attempt attempt, std::function<int()> knock) {
    m_dial = net::CDial::Start(std::move(attempt),
                               [this, knock = std::move(knock)](net::Dialed dialed) mutable {
                                   OnDialed(std::move(dialed), std::move(knock));
                               });
}

// A typed server's knock leaves from a socket of its own, closed after its
// repeats.
void CNetwork::OnDialed(net::Dialed dialed, std::function<int()> knock) {
    m_endedDials.push_back(std::move(m_dial));
    if (!dialed.connection.IsOpen()) {
        Report([this, failure = dialed.failure] { m_owner.OnDialFailed(failure); });
        return;
    }
    if (!knock) {
        auto knockFrom = std::make_shared<platform::Socket>(std::move(dialed.knockSocket));
        knock = [knockFrom, server = dialed.server, port = m_config.discoveryPort] {
            return platform::SendTo(*knockFrom, KNOCK, server, port);
        };
    }
    Connected(std::move(dialed.connection), dialed.server, std::move(knock));
    ReportOfGame([this] { m_owner.OnConnected(); });
}

void CNetwork::CancelDial() {
    if (m_dial) {
        m_dial->Stop();
        m_endedDials.push_back(std::move(m_dial));
    }
    RetireEnded();
}

// A knock may be lost, or come before the server's side of the handshake is
// complete (its answer lost and sent again): the connection would then wait
// unseen in the server's backlog. So the knock is repeated for a while once
// the connection is made; a server that has accepted it takes no more knocks.
void CNetwork::Connected(platform::Socket socket, const platform::HostAddress& server,
                         std::function<int()> knock) {
    knock();
    m_knockAgain = std::move(knock);
    m_knocksLeft = KNOCK_REPEATS;
    m_knockTimer.start(KNOCK_REPEAT_INTERVAL);
    StartGame(std::move(socket), server);
    SayHello();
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

void CNetwork::StartGame(platform::Socket socket, const platform::HostAddress& peer) {
    RetireEnded();
    ++m_gameNumber;
    m_game = net::CConnection::Open(
        std::move(socket), [this](net::CConnection& connection, const net::WireMessage& message) {
            return OnPeerMessage(connection, message);
        });
    m_game->OnPeerMessage([this](net::CConnection& connection, const net::PeerMessage& message) {
        OnPeerExtension(connection, message);
    });
    m_agreement.reset();
    m_peer = peer;
}

void CNetwork::BeginGame() {
    m_offerTimer.stop();
    if (m_game) {
        m_game->BeginGame();
    }
}
