// CNetwork's side of server discovery: what each datagram does, the player
// that a knock lets in, and refreshing the server table.
#include "network.h"
#include "networktext.h"

#include "datagrams.h"
#include "messagebox.h"

#include <QString>

namespace {

constexpr int REFRESH_SECONDS = 2;

} // namespace

void CNetwork::OnDatagram(std::span<const std::uint8_t> datagram, const platform::Sender& from) {
    const bool serving = HasListeningSocket() && !HasGameSocket();
    switch (net::ClassifyDatagram(datagram)) {
    case net::DatagramKind::Withdrawal:
        if (m_servers.Withdraw(from.address)) {
            m_owner.FillServerList();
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

void CNetwork::AnswerQuery(const platform::Sender& from) {
    m_discovery->SendTo(net::EncodeAnnouncement(m_serverName), from.address, from.port);
}

// A player may come while another plays: that connection is closed.
void CNetwork::OnAccepted(int result, platform::Socket accepted,
                          const platform::HostAddress& peer) {
    if (!HasListeningSocket() || HasGameSocket()) {
        return;
    }
    if (result != platform::SOCK_OK) {
        platform::MessageBox(NetworkText::tr("Cannot create the server"), QMessageBox::Ok,
                             platform::BoxModality::System);
        return;
    }
    // The player went back to placing: the joined player finds the
    // connection closed without a byte, and the server waits on.
    if (!m_owner.HasWholeFleet()) {
        platform::MessageBox(NetworkText::tr("Place your ships first"));
        return;
    }
    StartGame(std::move(accepted), peer);
    const net::CConnection* joined = m_game.get();
    platform::MessageBox(NetworkText::tr("A player has joined!"), QMessageBox::Ok,
                         platform::BoxModality::System);
    // While the box was open the player may have ended the connection.
    if (m_game.get() != joined) {
        return;
    }
    m_owner.HideNetworkDialog();
    SendToGroup(net::DGRAM_WITHDRAWAL);
    m_owner.OnConnected(NetRole::Server);
    m_owner.OnStatusChanged();
    m_owner.OnNewNetworkGame();
    m_owner.EnemyBoard().Aim();
    BeginGame();
}

void CNetwork::RefreshServers() {
    m_servers.Clear(HasGameSocket() ? m_peer.V4() : 0);
    SendToGroup(net::DGRAM_QUERY);
    WaitSeconds(REFRESH_SECONDS);
}
