/*
 * A state machine that moves from Playing to Over, then through Offered or Asked to Placing and
 * back to Playing. The player's calls and the peer's messages, through Receive, both return an
 * outcome whose message the caller has to send and whose step it has to carry out. A call or
 * message that does not fit the current state returns an empty outcome and changes nothing.
 */
#include "rematch.h"

namespace net {

void CRematch::GameEnded(bool lost) {
    // A repeated report of the end must not cancel a standing offer or overwrite who lost.
    if (m_state == State::Playing) {
        m_state = State::Over;
        m_lostLast = lost;
    }
}

RematchOutcome CRematch::Offer() {
    if (m_state != State::Over) {
        return {};
    }
    m_state = State::Offered;
    // The round wraps from 255 to 0. It becomes m_round only once the game is agreed.
    m_pending = static_cast<std::uint8_t>(m_round + 1);
    m_first = m_lostLast ? FirstShooter::Offerer : FirstShooter::Answerer;
    return {RematchStep::None, RematchOffer{m_pending, m_first}};
}

RematchOutcome CRematch::Accept() {
    if (m_state != State::Asked) {
        return {};
    }
    m_answered = true;
    // The peer is the offerer here, so this side fires first when the offer names the answerer.
    RematchOutcome outcome = Agree(m_pending, m_first == FirstShooter::Answerer);
    outcome.send = RematchAccept{m_pending};
    return outcome;
}

RematchOutcome CRematch::Decline() {
    if (m_state != State::Asked) {
        return {};
    }
    m_state = State::Over;
    return {RematchStep::None, RematchDecline{m_pending}};
}

RematchOutcome CRematch::Withdraw() {
    if (m_state != State::Offered) {
        return {};
    }
    m_state = State::Over;
    return {RematchStep::None, RematchWithdraw{m_pending}};
}

RematchOutcome CRematch::Ready() {
    if (m_state != State::Placing || m_ownReady) {
        return {};
    }
    m_ownReady = true;
    RematchOutcome outcome = StartOnceBothStand();
    // Sent even when the game starts at once, since the peer waits for it before starting too.
    outcome.send = RematchReady{m_round};
    return outcome;
}

RematchOutcome CRematch::Receive(const PeerMessage& message) {
    if (const auto* offer = std::get_if<RematchOffer>(&message)) {
        return OnOffer(*offer);
    }
    return OnAnswer(message);
}

RematchOutcome CRematch::Agree(std::uint8_t round, bool firesFirst) {
    m_state = State::Placing;
    m_round = round;
    m_firesFirst = firesFirst;
    // Both flags are cleared so that readiness for an earlier game cannot start this one.
    m_ownReady = false;
    m_peerReady = false;
    return {RematchStep::Place, std::nullopt};
}

RematchOutcome CRematch::StartOnceBothStand() {
    if (!m_ownReady || !m_peerReady) {
        return {};
    }
    m_state = State::Playing;
    return {RematchStep::Start, std::nullopt, m_firesFirst};
}

RematchOutcome CRematch::OnOffer(const RematchOffer& offer) {
    switch (m_state) {
    case State::Playing:
        // The refusal carries the peer's round, by which the peer matches it to its offer.
        return {RematchStep::RefusedMidGame, RematchDecline{offer.round}};
    case State::Over:
        m_state = State::Asked;
        m_pending = offer.round;
        m_first = offer.first;
        return {RematchStep::Ask, std::nullopt};
    case State::Offered:
        // Both want another game; the server's offer settles its round and
        // who fires first.
        m_answered = false;
        // Both sides reach the same round and opposite answers on who fires: if the server lost
        // and names itself, it passes true and the client passes false.
        if (m_role == Role::Server) {
            return Agree(m_pending, m_first == FirstShooter::Offerer);
        }
        return Agree(offer.round, offer.first == FirstShooter::Answerer);
    case State::Asked:
    case State::Placing:
        break;
    }
    return {};
}

RematchOutcome CRematch::OnAnswer(const PeerMessage& message) {
    if (const auto* accept = std::get_if<RematchAccept>(&message)) {
        // An answer to an offer since withdrawn or replaced fails one of these tests and is
        // ignored.
        if (m_state == State::Offered && accept->round == m_pending) {
            m_answered = false;
            return Agree(m_pending, m_first == FirstShooter::Offerer);
        }
    } else if (const auto* decline = std::get_if<RematchDecline>(&message)) {
        if (m_state == State::Offered && decline->round == m_pending) {
            m_state = State::Over;
            return {RematchStep::Declined, std::nullopt};
        }
    } else if (const auto* withdraw = std::get_if<RematchWithdraw>(&message)) {
        if (m_state == State::Asked && withdraw->round == m_pending) {
            m_state = State::Over;
            return {RematchStep::Withdrawn, std::nullopt};
        }
        // The withdrawal crossed this side's accept on the way. The offerer is already back in
        // Over and ignores that accept, so this side must leave Placing as well.
        if (m_state == State::Placing && m_answered && withdraw->round == m_round) {
            m_state = State::Over;
            m_answered = false;
            return {RematchStep::CalledOff, std::nullopt};
        }
    } else if (const auto* ready = std::get_if<RematchReady>(&message)) {
        if (m_state == State::Placing && ready->round == m_round) {
            // The peer may be ready first; the flag is then kept until Ready is called.
            m_peerReady = true;
            return StartOnceBothStand();
        }
    }
    return {};
}

} // namespace net
