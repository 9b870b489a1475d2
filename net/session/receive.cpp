// CNetwork's side of the game connection: what each message from the peer
// does, the end of a game, and a connection that the peer ended. The peer is
// held to the rules: a shot is taken only in its turn of an undecided game, a
// result only for the one shot awaiting it, and an end once per connection;
// anything else changes nothing.
#include "network.h"
#include "networktext.h"

#include "messagebox.h"

#include <QString>

bool CNetwork::OnPeerMessage(net::CConnection& connection, const net::WireMessage& message) {
    const net::WireAction action = net::ClassifyMessage(message);
    switch (action.kind) {
    case net::WireKind::Disconnect:
        LoseConnection(connection);
        return false;
    case net::WireKind::GameLost:
        OnGameDecided(connection, Verdict::Lost);
        break;
    case net::WireKind::GameWon:
        OnGameDecided(connection, Verdict::Won);
        break;
    case net::WireKind::Result:
        if (AwaitsResult(connection) &&
            m_owner.EnemyBoard().ApplyShotResult(action.code) == AnswerOutcome::TenthKill) {
            // The board has declared the win; the peer learns of its loss.
            connection.GameDecided();
            SendGameLost(connection);
        }
        break;
    case net::WireKind::Shot:
        if (TakesShot(connection)) {
            m_owner.OwnBoard().OpponentShot(action.col, action.row);
            OnShotTaken(connection);
        }
        break;
    case net::WireKind::Ignore:
        break;
    }
    return m_game.get() == &connection;
}

bool CNetwork::AwaitsResult(const net::CConnection& connection) const {
    return !connection.IsDecided() && m_owner.EnemyBoard().AwaitsAnswer();
}

// A fleet whose last ship has sunk takes no more shots, even before the
// winner's game-lost byte has come.
bool CNetwork::TakesShot(const net::CConnection& connection) const {
    return !connection.IsDecided() && m_owner.IsPeersTurn() && !m_owner.OwnBoard().IsFleetSunk();
}

// A peer that sends the game-won byte when its last ship sinks, and that byte
// once more after it, is told of its loss; the win or loss of one game is
// shown once, whatever the peer sends after it.
void CNetwork::OnGameDecided(net::CConnection& connection, Verdict verdict) {
    if (connection.IsDecided()) {
        return;
    }
    connection.GameDecided();
    m_owner.EnemyBoard().Stop();
    m_owner.OnVerdict(verdict);
    if (verdict == Verdict::Won) {
        SendGameLost(connection);
    }
}

// The answer that sank the last ship has gone: the loser is told at once,
// not only when the winner's game-lost byte comes, which waits for the winner
// to close the box of his win. That byte then changes nothing.
void CNetwork::OnShotTaken(net::CConnection& connection) {
    if (m_owner.OwnBoard().IsFleetSunk()) {
        OnGameDecided(connection, Verdict::Lost);
    }
}

// After the win's message box the connection may be gone.
void CNetwork::SendGameLost(net::CConnection& connection) {
    if (m_game.get() == &connection) {
        connection.Send(net::EncodeGameLost().View());
    }
}

void CNetwork::LoseConnection(net::CConnection& connection) {
    platform::MessageBox(NetworkText::tr("The connection is lost"));
    // While the box was open the player may have ended the connection.
    if (m_game.get() != &connection) {
        return;
    }
    SetAsideConnection();
    CloseListener();
    m_owner.OnConnectionLost();
    m_owner.OnStatusChanged();
}
