// CNetwork's side of server discovery: what each datagram does, the player
// that a knock lets in, and refreshing the server table.
#include "network.h"

#include "datagrams.h"

namespace {

constexpr int REFRESH_SECONDS = 2;

} // namespace

void CNetwork::OnDatagram(std::span<const std::uint8_t> datagram, const platform::Sender& from) {
    const bool serving = HasListeningSocket() && !HasGameSocket();
    switch (net::ClassifyDatagram(datagram)) {
    case net::DatagramKind::Withdrawal:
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
        if (!IsOwnAddress(from.address)) {
            m_servers.Add(net::DecodeAnnouncementName(datagram), from.address);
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

void CNetwork::RefreshServers() {
    m_servers.Clear(HasGameSocket() ? m_peer.V4() : 0);
    SendToGroup(net::DGRAM_QUERY);
    WaitSeconds(REFRESH_SECONDS);
}
