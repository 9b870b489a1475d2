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
    switch (action.kind) {
    case net::WireKind::Disconnect:
        LoseConnection();
        return false;
    case net::WireKind::GameLost:
        ReportOfGame([this] { m_owner.OnPeerVerdict(Verdict::Lost); });
        break;
    case net::WireKind::GameWon:
        ReportOfGame([this] { m_owner.OnPeerVerdict(Verdict::Won); });
        break;
    case net::WireKind::Result:
        ReportOfGame([this, outcome = action.outcome] { m_owner.OnPeerAnswer(outcome); });
        break;
    case net::WireKind::Shot:
        ReportOfGame([this, cell = CellPos{action.col, action.row}] { m_owner.OnPeerShot(cell); });
        break;
    case net::WireKind::Ignore:
        break;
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
