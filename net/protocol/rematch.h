// CRematch agrees with the peer on another game on the same connection. It
// is told when a game starts and ends, and of the player's and the peer's
// offers and answers, and when each fleet for the game agreed stands; it says
// what goes to the peer and what this side does. Always holds: an offer is
// made or taken only while no game runs, and at most one offer stands at a
// time; an answer counts only for the offer of its round; once an offer is
// taken each side places its fleet (or keeps the last) and says so, and the
// game starts only when both have; it is fired first by the side that lost
// the last one; when both sides offer at once the game is agreed without a
// question, fired first by whom the server's offer names. One per
// connection. Pure code.
#pragma once

#include "peermessages.h"

#include <optional>

namespace net {

enum class RematchStep {
    None,           // nothing changes
    Ask,            // the peer offers a game: the player is asked
    Place,          // the game is agreed: the player places the fleet or keeps the last
    Start,          // both fleets stand, the game starts; firesFirst says who fires first
    Declined,       // the peer declined this side's offer
    Withdrawn,      // the peer took back the offer the player was asked about
    CalledOff,      // the peer took back its offer just after it was taken: no game starts
    RefusedMidGame, // the peer offered a game while one runs: refused
};

struct RematchOutcome {
    RematchStep step = RematchStep::None;
    std::optional<PeerMessage> send; // what goes to the peer, if anything
    bool firesFirst = false;         // for Start: this side fires first
};

class CRematch {
public:
    enum class Role { Server, Client };
    explicit CRematch(Role role) : m_role(role) {}

    // The first game of the connection, or a game agreed here, has started.
    void GameStarted() { m_state = State::Playing; }
    // The game has ended; lost says whether this side lost it.
    void GameEnded(bool lost);
    bool GameRuns() const { return m_state == State::Playing; }
    // This side's offer stands, waiting for the peer's answer.
    bool Offering() const { return m_state == State::Offered; }
    // The peer's offer waits for the player's answer.
    bool Asked() const { return m_state == State::Asked; }
    // A game is agreed and not every fleet for it stands yet.
    bool Placing() const { return m_state == State::Placing; }
    // This side's fleet stands, the peer's not yet.
    bool AwaitsPeersFleet() const { return Placing() && m_ownReady && !m_peerReady; }
    // Of the last game agreed: 0 for the connection's first.
    std::uint8_t Round() const { return m_round; }

    // The player offers another game; nothing while a game runs or an offer stands.
    RematchOutcome Offer();
    // The player answers the peer's offer.
    RematchOutcome Accept();
    RematchOutcome Decline();
    // The player stops waiting for an answer to this side's offer.
    RematchOutcome Withdraw();
    // The player's fleet for the game agreed stands.
    RematchOutcome Ready();
    // A message from the peer.
    RematchOutcome Receive(const PeerMessage& message);

private:
    enum class State { Playing, Over, Offered, Asked, Placing };
    RematchOutcome Agree(std::uint8_t round, bool firesFirst);
    RematchOutcome StartOnceBothStand();
    RematchOutcome OnOffer(const RematchOffer& offer);
    RematchOutcome OnAnswer(const PeerMessage& message);

    const Role m_role;
    State m_state = State::Playing;
    std::uint8_t m_round = 0;                     // of the last game agreed
    std::uint8_t m_pending = 0;                   // of the offer standing
    FirstShooter m_first = FirstShooter::Offerer; // in the offer standing
    bool m_lostLast = false;                      // this side lost the last game
    bool m_answered = false;                      // the last game agreed was the peer's offer
    bool m_firesFirst = false;                    // this side fires first in the game agreed
    bool m_ownReady = false;                      // for the game agreed, this side's fleet stands
    bool m_peerReady = false;                     // and the peer's
};

} // namespace net
