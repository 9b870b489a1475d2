// The controller's network game: the network dialog's commands, a peer
// joined in either role, the peer's messages held to the rules, and the
// connection lost. The network layer only carries them: which shot,
// answer and verdict counts is decided here.
#include "gamecontroller.h"

// A network game needs the whole fleet, and replaces what runs only with
// the player's leave.
bool CGameController::MayStartNetworkGame() {
    if (!m_own->IsPlaced()) {
        m_view.ShowMessage(GameMessage::PlaceShipsFirst);
        return false;
    }
    if (!MayEndConnection()) {
        return false;
    }
    CloseConnection();
    return true;
}

// A server waits for a player, and no game runs meanwhile.
void CGameController::CreateServer(bool openRouterPorts) {
    if (!MayStartNetworkGame()) {
        return;
    }
    if (m_link->CreateServer(openRouterPorts) != NetResult::Done) {
        m_view.ShowMessage(GameMessage::CannotCreateServer);
        return;
    }
    m_mode = GameMode::Over;
    m_view.Repaint(ViewPart::TurnText);
}

void CGameController::ConnectToServer(int index) {
    if (MayStartNetworkGame()) {
        Dialing(m_link->ConnectToServer(index));
    }
}

void CGameController::ConnectToTyped(const net::TypedServer& typed) {
    if (MayStartNetworkGame()) {
        Dialing(m_link->ConnectToTyped(typed));
    }
}

// While the dial runs the network dialog says so and offers to cancel it.
void CGameController::Dialing(NetResult started) {
    if (started != NetResult::Dialing) {
        m_view.ShowConnectFailure(net::DialFailure::None);
        return;
    }
    m_view.ShowDialing(true);
}

void CGameController::CancelDial() {
    m_link->CancelDial();
    m_view.ShowDialing(false);
}

void CGameController::OnDialFailed(net::DialFailure failure) {
    m_view.ShowDialing(false);
    m_view.ShowConnectFailure(failure);
}

// The client's game starts once the player has read that it may: the
// server fires first, and no message of it is taken before.
void CGameController::OnConnected() {
    m_view.ShowDialing(false);
    JoinNetworkGame(NetRole::Client);
    m_view.HideNetworkDialog();
    m_view.Repaint(ViewPart::TurnText);
    m_view.ShowMessage(GameMessage::StartPlaying);
    ShowNewNetworkGame();
    m_link->BeginGame();
}

// A player joined this server. One whose fleet is not whole turns the
// player away (back to placing: the joined player finds the connection
// closed without a byte, and the server waits on); otherwise the server's
// player fires first once told.
void CGameController::OnPeerJoined() {
    if (!m_own->IsPlaced()) {
        m_link->TurnAwayJoinedPeer();
        m_view.ShowMessage(GameMessage::PlaceShipsFirst);
        return;
    }
    m_view.ShowMessage(GameMessage::PlayerJoined);
    // While the box was open the player may have ended the connection.
    if (!m_link->HasGameSocket()) {
        return;
    }
    m_view.HideNetworkDialog();
    m_link->KeepJoinedPeer();
    JoinNetworkGame(NetRole::Server);
    m_view.Repaint(ViewPart::TurnText);
    ShowNewNetworkGame();
    GiveTurn(*m_keyboard);
    m_link->BeginGame();
}

// The server fires first.
void CGameController::JoinNetworkGame(NetRole role) {
    m_rematch.emplace(role == NetRole::Server ? net::CRematch::Role::Server
                                              : net::CRematch::Role::Client);
    m_rematch->GameStarted();
    m_mode = GameMode::Network;
    m_opponent = &*m_peer;
    m_turn = role == NetRole::Server ? static_cast<IGameSide*>(&*m_keyboard) : &*m_peer;
    ObserveStart(Opponent::Network, role == NetRole::Server);
}

// Both boards make ready for the game: the fleet as placed, an empty enemy
// board.
void CGameController::ShowNewNetworkGame() {
    m_own->RestoreFleet();
    m_enemy->Clear();
    ShowNewGame();
}

// A shot is taken only in the peer's turn of a running game: a fleet whose
// last ship has sunk takes none, even before the winner's game-lost byte.
void CGameController::OnPeerShot(CellPos cell) {
    Shoot(*m_peer, cell);
}

// An answer counts only for the one shot awaiting it.
void CGameController::OnPeerAnswer(ShotOutcome outcome) {
    if (m_mode == GameMode::Network && m_enemy->AwaitsAnswer() && m_enemy->TakeAnswer(outcome)) {
        Landed(*m_keyboard, m_enemy->LastShot(), outcome);
    }
}

// The win or loss of one game is shown once, whatever the peer sends after
// it. A peer that sends the game-won byte when its last ship sinks is told
// of its loss with the win.
void CGameController::OnPeerVerdict(Verdict verdict) {
    if (m_mode != GameMode::Network) {
        return;
    }
    if (verdict == Verdict::Won) {
        GameWon();
    } else {
        GameLost();
    }
}

// A fleet being placed for another game goes on being placed, as before any
// game. A dial's connection may end before its news came: the dialog stops
// saying that it connects.
void CGameController::OnConnectionLost() {
    m_view.ShowDialing(false);
    m_view.ShowMessage(GameMessage::ConnectionLost);
    if (m_mode != GameMode::Placing) {
        m_mode = GameMode::Over;
        m_own->StopAiming();
        m_enemy->StopAiming();
    }
    m_view.Repaint(ViewPart::TurnText);
}

void CGameController::OnServerFailed(ServerFailure failure) {
    switch (failure) {
    case ServerFailure::Accept:
        m_view.ShowMessage(GameMessage::JoiningFailed);
        break;
    case ServerFailure::Unreachable:
        m_view.ShowMessage(GameMessage::Unreachable);
        break;
    case ServerFailure::Ipv6Closed:
        m_view.ShowMessage(GameMessage::Ipv6Closed);
        break;
    }
}

void CGameController::OnServersChanged() {
    m_view.FillServerList();
}

void CGameController::OnHostAddress(const std::string& address) {
    m_view.ShowHostAddress(address);
}
