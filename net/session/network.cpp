// CNetwork's life: start and stop, ending a connection, the sends.
#include "network.h"

#include "datagrams.h"
#include "resolver.h"
#include "uithread.h"

#include <algorithm>
#include <array>

CNetwork::CNetwork(INetworkOwner& owner, const NetworkConfig& config)
    : m_owner(owner), m_config(config) {
    QObject::connect(&m_knockTimer, &QTimer::timeout, [this] { KnockAgain(); });
    m_offerTimer.setSingleShot(true);
    QObject::connect(&m_offerTimer, &QTimer::timeout,
                     [this] { ReportOfGame([this] { m_owner.OnRematchUnanswered(); }); });
    m_refreshEnd.setSingleShot(true);
    QObject::connect(&m_refreshEnd, &QTimer::timeout, [this] { EndRefresh(); });
}

CNetwork::~CNetwork() {
    StopNetwork();
}

// A host without IPv4 still serves and connects over IPv6; only the
// discovery on the local segment needs IPv4.
void CNetwork::StartNetwork() {
    m_ownAddress = m_config.address != 0 ? m_config.address
                                         : platform::MulticastInterfaceAddress(m_config.group);
    m_ownIpv6 = m_config.address != 0 ? platform::HostAddress() : platform::OwnIpv6Address();
    m_running = true;
    m_peer = {};
    m_servers.Clear();
    m_refreshEnd.stop();
    m_serverName.clear();
    m_owner.OnHostAddress(FriendAddress());
    if (!m_ownIpv6.IsEmpty()) {
        m_ipv6Knocks = net::CDiscoverySocket::Serve(
            platform::OpenIpv6Udp(m_config.discoveryPort),
            [this](std::span<const std::uint8_t> datagram, const platform::Sender& from) {
                OnIpv6Datagram(datagram, from);
            });
    }
    if (m_ownAddress == 0) {
        return;
    }
    m_discovery = net::CDiscoverySocket::Open(
        m_ownAddress, m_config.discoveryPort, m_config.group,
        [this](std::span<const std::uint8_t> datagram, const platform::Sender& from) {
            OnDatagram(datagram, from);
        });
    SendToGroup(net::DGRAM_QUERY);
}

std::string CNetwork::FriendAddress() const {
    if (HasListeningSocket() && !m_routerAddress.IsEmpty()) {
        const std::string address = m_routerAddress.ToText();
        return m_routerPort == m_config.gamePort ? address
                                                 : address + ":" + std::to_string(m_routerPort);
    }
    if (HasListeningSocket() && m_ipv6Open && m_ownIpv6.IsGlobalIpv6()) {
        return m_ownIpv6.ToText();
    }
    if (m_ownAddress == 0 && !m_ownIpv6.IsEmpty()) {
        return m_ownIpv6.ToText();
    }
    return platform::ToDotted(m_ownAddress);
}

namespace {

// The threads of ended connections or listeners that have ended are joined.
template <typename Ended> void RetireFinished(std::vector<std::shared_ptr<Ended>>& ended) {
    std::erase_if(ended, [](const std::shared_ptr<Ended>& one) {
        if (!one->Finished()) {
            return false;
        }
        one->Retire();
        return true;
    });
}

template <typename Ended> void RetireAll(std::vector<std::shared_ptr<Ended>>& ended) {
    for (const auto& one : ended) {
        one->Stop();
        one->Retire();
    }
    ended.clear();
}

} // namespace

// A worker may be waiting for the user-interface thread, which is here: so
// sends to it are stopped first, which lets every waiting worker go on and
// see that it is to end.
void CNetwork::StopNetwork() {
    m_running = false;
    StopKnocking();
    m_refreshEnd.stop();
    platform::StopUiSends();
    for (const auto& datagrams : {m_discovery, m_ipv6Knocks}) {
        if (datagrams) {
            datagrams->Stop();
            datagrams->Retire();
        }
    }
    if (m_game) {
        m_ended.push_back(std::move(m_game));
    }
    if (m_listener) {
        m_endedListeners.push_back(std::move(m_listener));
    }
    if (m_routerPorts) {
        m_endedRouterPorts.push_back(std::move(m_routerPorts));
    }
    if (m_dial) {
        m_endedDials.push_back(std::move(m_dial));
    }
    RetireAll(m_endedDials);
    RetireAll(m_ended);
    RetireAll(m_endedListeners);
    // The router's ports are closed before the game ends.
    RetireAll(m_endedRouterPorts);
    platform::ResumeUiSends();
    m_discovery.reset();
    m_ipv6Knocks.reset();
}

void CNetwork::CloseConnection() {
    CancelDial();
    StopKnocking();
    if (m_listener) {
        SendToGroup(net::DGRAM_WITHDRAWAL);
        CloseListener();
    }
    if (m_game) {
        const net::WireMessage disconnect = net::EncodeDisconnect();
        m_game->Send(disconnect.View());
        SetAsideConnection();
    }
}

// The thread of a connection or listener that this side ended may still wait
// for the user-interface thread; it is joined once it has ended.
void CNetwork::SetAsideConnection() {
    ++m_gameNumber;
    m_agreement.reset();
    m_offerTimer.stop();
    m_game->Stop();
    m_ended.push_back(std::move(m_game));
    RetireEnded();
}

void CNetwork::CloseListener() {
    if (!m_listener) {
        return;
    }
    m_listener->Stop();
    m_endedListeners.push_back(std::move(m_listener));
    if (m_routerPorts) {
        m_routerPorts->Stop();
        m_endedRouterPorts.push_back(std::move(m_routerPorts));
    }
    m_routerAddress = {};
    m_ipv6Open = false;
    m_owner.OnHostAddress(FriendAddress());
    RetireEnded();
}

void CNetwork::RetireEnded() {
    RetireFinished(m_ended);
    RetireFinished(m_endedListeners);
    RetireFinished(m_endedRouterPorts);
    RetireFinished(m_endedDials);
}

void CNetwork::SendShot(CellPos cell) {
    SendToPeer(net::EncodeShot(cell.row, cell.col));
}

void CNetwork::SendAnswer(ShotOutcome outcome) {
    SendToPeer(net::EncodeResult(outcome));
}

// The game-lost byte goes out even once the game is decided; nothing else
// of the game does.
void CNetwork::DecideGame(bool tellPeerItLost) {
    if (!m_game) {
        return;
    }
    if (tellPeerItLost) {
        m_game->Send(net::EncodeGameLost().View());
    }
    m_game->GameDecided();
}

int CNetwork::SendToPeer(const net::WireMessage& message) {
    if (!m_game || m_peer.IsEmpty() || m_game->IsDecided()) {
        return -1;
    }
    return m_game->Send(message.View());
}

int CNetwork::SendToGroup(std::uint8_t byte) {
    const std::array<std::uint8_t, 1> datagram{byte};
    if (!m_discovery || m_discovery->SendTo(datagram, m_config.group, m_config.discoveryPort) < 0) {
        return -1;
    }
    return 0;
}

bool CNetwork::IsOwnAddress(platform::Ipv4 address) const {
    return address == m_ownAddress || platform::IsOwnAddress(address);
}
