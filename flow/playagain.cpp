// The controller's other game on the same connection, and its talk. After a
// network game has ended either way, the network command offers the peer
// another game when the peer's copy speaks it (net::CRematch keeps the
// agreement); each player chooses to keep the fleet or take a new one at
// random before anything goes out, and the side that lost the last game
// fires first. A decline, a withdrawal and an offer left unanswered are said
// plainly, and the connection stays for another offer or a network game as
// before. The lines of talk pass between the peer and the window.
#include "gamecontroller.h"

// True when the player was asked about another game on this connection,
// whatever the answer but No, which goes on to the network dialog as before.
bool CGameController::OfferRematch() {
    if (m_mode != GameMode::Over || !m_rematch || m_rematch->GameRuns() ||
        !m_link->HasGameSocket() || !m_link->PeerSpeaks(net::FEATURE_REMATCH)) {
        return false;
    }
    if (m_rematch->Offering() || m_rematch->Asked()) {
        return false;
    }
    m_view.UnlightButton(MenuCommand::Network);
    if (!m_view.Ask(GameQuestion::OfferRematch)) {
        return false;
    }
    // While the box was open the peer may have offered, or left.
    if (!m_link->HasGameSocket() || m_rematch->GameRuns() || m_rematch->Asked()) {
        return true;
    }
    if (ChooseFleet()) {
        FollowRematch(m_rematch->Offer());
        m_view.UpdateStatus();
    }
    return true;
}

// The fleet of the last game, or a new one at random; false when the player
// has no fleet to play with.
bool CGameController::ChooseFleet() {
    m_keepFleet = m_view.Ask(GameQuestion::KeepFleet);
    return m_own->RestoreFleet();
}

void CGameController::OnPeerRematch(const net::PeerMessage& message) {
    if (m_rematch) {
        FollowRematch(m_rematch->Receive(message));
    }
}

void CGameController::OnRematchUnanswered() {
    if (m_rematch && m_rematch->Offering()) {
        FollowRematch(m_rematch->Withdraw());
        m_view.UpdateStatus();
        m_view.ShowMessage(GameMessage::RematchUnanswered);
    }
}

void CGameController::FollowRematch(const net::RematchOutcome& outcome) {
    if (outcome.send) {
        m_link->SendPeerMessage(*outcome.send);
    }
    switch (outcome.step) {
    case net::RematchStep::Ask: {
        const bool accepted = m_view.Ask(GameQuestion::AcceptRematch) && ChooseFleet();
        // The offer may have been taken back, or the peer gone, meanwhile:
        // then the answer changes nothing.
        if (m_link->HasGameSocket()) {
            FollowRematch(accepted ? m_rematch->Accept() : m_rematch->Decline());
        }
        break;
    }
    case net::RematchStep::Start:
        StartRematch(outcome.firesFirst);
        break;
    case net::RematchStep::Declined:
        m_view.UpdateStatus();
        m_view.ShowMessage(GameMessage::RematchDeclined);
        break;
    case net::RematchStep::Withdrawn:
        m_view.ShowMessage(GameMessage::RematchWithdrawn);
        break;
    case net::RematchStep::CalledOff:
        CallOffRematch();
        break;
    case net::RematchStep::RefusedMidGame:
    case net::RematchStep::None:
        break;
    }
}

// Counters, move log and both boards start afresh; the fleet is the one kept
// or a new one at random.
void CGameController::StartRematch(bool firesFirst) {
    if (!m_keepFleet) {
        m_own->StartPlacing();
        m_own->FillFleetAtRandom();
    }
    m_view.ClearMoves();
    m_mode = GameMode::Network;
    m_opponent = &*m_peer;
    ShowNewNetworkGame();
    ObserveStart(Opponent::Network, firesFirst);
    m_link->BeginGame();
    if (firesFirst) {
        GiveTurn(*m_keyboard);
    } else {
        m_turn = &*m_peer;
    }
    m_view.UpdateStatus();
}

// The game that started is no game: nothing of it is played.
void CGameController::CallOffRematch() {
    m_link->DecideGame(false);
    m_mode = GameMode::Over;
    m_own->StopAiming();
    m_enemy->Stop();
    m_view.UpdateStatus();
    m_view.ShowMessage(GameMessage::RematchCalledOff);
}

PeerText CGameController::Peer() const {
    if (!m_link || !m_link->HasGameSocket() || !m_link->PeerHello() || !m_rematch) {
        return PeerText::None;
    }
    if (m_rematch->Offering()) {
        return PeerText::AwaitingAnswer;
    }
    if (m_mode == GameMode::Network && m_rematch->Round() > 0 &&
        m_own->Shots() + m_enemy->Shots() == 0) {
        return IsMyTurn() ? PeerText::YouBegin : PeerText::PeerBegins;
    }
    return PeerText::Opponent;
}

void CGameController::OnPeerHello(const net::Hello&) {
    m_view.UpdateStatus();
    if (m_observer != nullptr && m_mode == GameMode::Network) {
        m_observer->OnPeerNamed(RecordedPeer());
    }
}

// The peer by the name its hello said, else by its address.
std::string CGameController::RecordedPeer() const {
    const std::optional<net::Hello>& hello = m_link->PeerHello();
    return hello && !hello->name.empty() ? hello->name : m_link->PeerAddress();
}

void CGameController::OnPeerTalk(const std::string& text) {
    m_view.ShowTalk(Speaker::Peer, text);
}

void CGameController::OnPeerTalkDropped() {
    m_view.ShowTalkDropped();
}

void CGameController::Say(const std::string& text) {
    const std::string line = net::TalkText(text);
    if (line.empty() || !m_link->PeerSpeaks(net::FEATURE_TALK)) {
        return;
    }
    m_link->SendPeerMessage(net::TalkLine{line});
    m_view.ShowTalk(Speaker::Player, line);
}
