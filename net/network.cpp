// CNetwork's life: start and stop, ending a connection, the sends, the wait.
#include "net/network.h"

#include "net/datagrams.h"
#include "platform/uithread.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <array>

CNetwork::CNetwork(INetworkOwner& owner, const NetworkConfig& config)
    : m_owner(owner), m_config(config) {
    QObject::connect(&m_knockTimer, &QTimer::timeout, [this] { KnockAgain(); });
}

CNetwork::~CNetwork() {
    StopNetwork();
}

void CNetwork::StartNetwork() {
    m_ownAddress = m_config.address != 0 ? m_config.address
                                         : platform::MulticastInterfaceAddress(m_config.group);
    m_owner.ShowHostAddress(platform::ToDotted(m_ownAddress));
    m_peer = 0;
    m_servers.Clear();
    m_serverName.clear();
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
    StopKnocking();
    platform::StopUiSends();
    if (m_discovery) {
        m_discovery->Stop();
        m_discovery->Retire();
    }
    if (m_game) {
        m_ended.push_back(std::move(m_game));
    }
    if (m_listener) {
        m_endedListeners.push_back(std::move(m_listener));
    }
    RetireAll(m_ended);
    RetireAll(m_endedListeners);
    platform::ResumeUiSends();
    m_discovery.reset();
}

void CNetwork::CloseConnection() {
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
    m_game->Stop();
    m_ended.push_back(std::move(m_game));
    RetireEnded();
}

void CNetwork::CloseListener() {
    if (m_listener) {
        m_listener->Stop();
        m_endedListeners.push_back(std::move(m_listener));
    }
    RetireEnded();
}

void CNetwork::RetireEnded() {
    RetireFinished(m_ended);
    RetireFinished(m_endedListeners);
}

void CNetwork::SendShot(CellPos cell) {
    SendToPeer(net::EncodeShot(cell.row, cell.col));
}

void CNetwork::SendAnswer(NetAnswer answer) {
    SendToPeer(net::EncodeResult(answer));
}

int CNetwork::SendToPeer(const net::WireMessage& message) {
    if (!m_game || m_peer == 0 || m_game->IsDecided()) {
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

void CNetwork::WaitSeconds(int n) {
    QEventLoop wait;
    QTimer::singleShot(std::max(n, 0) * 1000, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

bool CNetwork::IsOwnAddress(platform::Ipv4 address) const {
    return address == m_ownAddress || platform::IsOwnAddress(address);
}
