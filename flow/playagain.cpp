// The controller's other game on the same connection, and its talk. After a
// network game has ended either way, the network command offers the peer
// another game when the peer's copy speaks it (net::CRematch keeps the
// agreement); each player chooses to keep the fleet or place a new one
// before anything goes out. Once the offer is taken a new fleet is placed by
// hand as before any game (the A key fills in the ships left at random), the
// game begins when both fleets stand, and the side that lost the last game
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
    if (m_rematch->Offering() || m_rematch->Asked() || m_rematch->Placing()) {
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

// The fleet of the last game, or a new one placed once the game is agreed;
// false when the player would keep a fleet that does not stand.
bool CGameController::ChooseFleet() {
    m_keepFleet = m_view.Ask(GameQuestion::KeepFleet);
    return !m_keepFleet || m_own->IsPlaced();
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
    case net::RematchStep::Place:
        PlaceForRematch();
        break;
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

// The game is agreed: the fleet kept stands at once, a new one once its last
// ship is placed (OnFleetChanged), and the peer hears it.
void CGameController::PlaceForRematch() {
    if (!m_keepFleet) {
        PlaceAnew();
        return;
    }
    m_view.ClearMoves();
    m_enemy->Clear();
    m_own->RestoreFleet();
    m_view.Repaint(ViewPart::Counters);
    FollowRematch(m_rematch->Ready());
    m_view.UpdateStatus();
}

void CGameController::FleetStandsForRematch() {
    if (m_mode == GameMode::Placing && m_own->IsPlaced() && m_rematch && m_rematch->Placing() &&
        m_link->HasGameSocket()) {
        m_mode = GameMode::Over;
        FollowRematch(m_rematch->Ready());
        m_view.UpdateStatus();
    }
}

// Both fleets stand: counters, move log and both boards start afresh.
void CGameController::StartRematch(bool firesFirst) {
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

// No game starts; a fleet being placed for it goes on being placed, as
// before any game.
void CGameController::CallOffRematch() {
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
    // The turn hint stands in the same place while the player places by hand.
    if (m_mode == GameMode::Placing) {
        return PeerText::None;
    }
    if (m_rematch->AwaitsPeersFleet()) {
        return PeerText::PeerPlacing;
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
