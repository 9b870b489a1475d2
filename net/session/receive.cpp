// CNetwork's side of the game connection: each message from the peer is
// reported to the owner as it came, and a connection that the peer ended is
// closed and reported. Which shot, answer or verdict counts is the owner's
// to decide; a report that comes after its connection was set aside is
// dropped.
#include "network.h"

#include <QMetaObject>

bool CNetwork::OnPeerMessage(net::CConnection& connection, const net::WireMessage& message) {
    if (m_game.get() != &connection) {
        return false;
    }
    const net::WireAction action = net::ClassifyMessage(message);
    if (action.kind == net::WireKind::Disconnect) {
        LoseConnection();
        return false;
    }
    if (action.kind != net::WireKind::Ignore) {
        ReportOfGame([this, action] { ReportPeerMessage(m_owner, action); });
    }
    return true;
}

void CNetwork::LoseConnection() {
    SetAsideConnection();
    CloseListener();
    Report([this] { m_owner.OnConnectionLost(); });
}

void CNetwork::Report(std::function<void()> report) {
    QMetaObject::invokeMethod(
        &m_reports,
        [this, report = std::move(report)] {
            if (m_running) {
                report();
            }
        },
        Qt::QueuedConnection);
}

void CNetwork::ReportOfGame(std::function<void()> report) {
    Report([this, report = std::move(report), number = m_gameNumber] {
        if (m_game && m_gameNumber == number) {
            report();
        }
    });
}
