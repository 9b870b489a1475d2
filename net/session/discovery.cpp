// CNetwork's side of server discovery: what each datagram does, the player
// that a knock lets in, and refreshing the server table while the window
// runs on.
#include "network.h"

#include "datagrams.h"

#include <algorithm>
#include <chrono>

namespace {

// How long the answers to a refresh's query are collected.
constexpr auto REFRESH_TIME = std::chrono::seconds(2);

} // namespace

void CNetwork::OnDatagram(std::span<const std::uint8_t> datagram, const platform::Sender& from) {
    const bool serving = HasListeningSocket() && !HasGameSocket();
    switch (net::ClassifyDatagram(datagram)) {
    case net::DatagramKind::Withdrawal:
        m_heard.Withdraw(from.address);
        if (m_servers.Withdraw(from.address)) {
            m_owner.OnServersChanged();
        }
        break;
    case net::DatagramKind::Query:
        if (serving && !IsOwnAddress(from.address)) {
            AnswerQuery(from);
        }
        break;
    case net::DatagramKind::Announcement:
        if (IsOwnAddress(from.address)) {
            break;
        }
        if (m_refreshEnd.isActive()) {
            HeardInRefresh(net::DecodeAnnouncementName(datagram), from.address);
        } else if (m_servers.Add(net::DecodeAnnouncementName(datagram), from.address)) {
            m_owner.OnServersChanged();
        }
        break;
    case net::DatagramKind::Knock:
        if (serving) {
            m_listener->Knocked(from.host);
        }
        break;
    case net::DatagramKind::Ignore:
        break;
    }
}

void CNetwork::OnIpv6Datagram(std::span<const std::uint8_t> datagram,
                              const platform::Sender& from) {
    if (net::ClassifyDatagram(datagram) == net::DatagramKind::Knock && HasListeningSocket() &&
        !HasGameSocket()) {
        m_listener->Knocked(from.host);
    }
}

// Only the local network is told of this server: an answer to anyone would
// tell the host's name to the internet, seventy bytes for a forged byte.
void CNetwork::AnswerQuery(const platform::Sender& from) {
    if (!platform::IsOnOwnNetwork(from.address)) {
        return;
    }
    m_discovery->SendTo(net::EncodeAnnouncement(m_serverName), from.address, from.port);
}

// A player may come while another plays: that connection is closed. The
// joined player's connection takes no message before the owner begins its
// game, or closes without a byte if the owner turns the player away.
void CNetwork::OnAccepted(int result, platform::Socket accepted,
                          const platform::HostAddress& peer) {
    if (!HasListeningSocket() || HasGameSocket()) {
        return;
    }
    if (result != platform::SOCK_OK) {
        Report([this] { m_owner.OnServerFailed(ServerFailure::Accept); });
        return;
    }
    StartGame(std::move(accepted), peer);
    ReportOfGame([this] { m_owner.OnPeerJoined(); });
}

void CNetwork::KeepJoinedPeer() {
    SendToGroup(net::DGRAM_WITHDRAWAL);
    SayHello();
}

void CNetwork::TurnAwayJoinedPeer() {
    if (m_game) {
        SetAsideConnection();
    }
}

// The peer of a game, who no longer answers queries, stays listed at the
// front. A refresh asked for while one runs asks again and goes on longer,
// keeping what was heard.
void CNetwork::RefreshServers() {
    if (!m_refreshEnd.isActive()) {
        m_heard = m_servers;
        m_heard.Clear(HasGameSocket() ? m_peer.V4() : 0);
    }
    SendToGroup(net::DGRAM_QUERY);
    m_refreshEnd.start(REFRESH_TIME);
}

// A server answers each query of a refresh, and is listed once.
void CNetwork::HeardInRefresh(std::string name, platform::Ipv4 address) {
    const auto heard = m_heard.Entries();
    const bool known = std::any_of(heard.begin(), heard.end(), [&](const net::ServerEntry& entry) {
        return entry.address == address && entry.name == name;
    });
    if (!known) {
        m_heard.Add(std::move(name), address);
    }
}

void CNetwork::EndRefresh() {
    m_servers = m_heard;
    m_owner.OnServersChanged();
}
