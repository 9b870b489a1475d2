// CKelvoraDlg as the network layer's owner: the state changes a connection
// brings, and the network dialog's list and caption.
#include "game/kelvoradlg.h"

#include <QStringList>

// Gives access to the CBoard inside the own field; the reference is valid as long as m_ownBoard
// holds that field.
CBoard& CKelvoraDlg::OwnBoard() {
    return m_ownBoard->Board();
}

CBoard& CKelvoraDlg::EnemyBoard() {
    return m_enemyBoard->Board();
}

// No game runs while the server waits: GAME_OVER keeps IsPeersTurn false until OnConnected sets
// GAME_NETWORK.
void CKelvoraDlg::OnServerCreated() {
    m_gameMode = GAME_OVER;
}

void CKelvoraDlg::OnConnected(NetRole role) {
    // The server side fires first; the other side starts with false and so waits for its peer.
    m_myTurn = role == NetRole::Server;
    m_gameMode = GAME_NETWORK;
    m_ownBoard->Board().JoinNetworkGame();
    m_enemyBoard->Board().JoinNetworkGame();
}

void CKelvoraDlg::OnConnectionLost() {
    // m_myTurn keeps its last value here; IsPeersTurn tests the mode as well, so a leftover false
    // no longer counts as the peer's turn.
    m_gameMode = GAME_OVER;
    for (CField* board : {m_ownBoard.get(), m_enemyBoard.get()}) {
        board->Board().LeaveNetworkGame();
    }
}

bool CKelvoraDlg::IsPeersTurn() const {
    return m_gameMode == GAME_NETWORK && !m_myTurn;
}

bool CKelvoraDlg::HasWholeFleet() const {
    return m_ownBoard->Board().IsPlaced();
}

void CKelvoraDlg::OnVerdict(Verdict verdict) {
    // Every verdict other than Won ends the game as a loss.
    if (verdict == Verdict::Won) {
        OnGameWon();
    } else {
        OnGameLost();
    }
}

void CKelvoraDlg::FillServerList() {
    QStringList names;
    for (const std::string& name : m_network.ServerNames()) {
        names << QString::fromStdString(name);
    }
    m_networkDlg->ShowServers(names);
}

void CKelvoraDlg::HideNetworkDialog() {
    m_networkDlg->ShowDialog(false);
}

void CKelvoraDlg::ShowHostAddress(const std::string& dotted) {
    m_networkDlg->ShowHostAddress(QString::fromStdString(dotted));
}
