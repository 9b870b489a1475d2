/*
 * Filters both directions by one rule: hellos pass through TakeHello and Receive, and any other
 * message, coming or going, must pass MayCarry.
 */
#include "agreement.h"

namespace net {

std::optional<Bytes> CAgreement::TakeHello() {
    if (m_helloSent) {
        return std::nullopt;
    }
    m_helloSent = true;
    return EncodePeerMessage(m_own);
}

std::optional<PeerMessage> CAgreement::Receive(PeerMessage message) {
    if (const auto* hello = std::get_if<Hello>(&message)) {
        if (m_peer) {
            return std::nullopt;
        }
        m_peer = *hello;
        return message;
    }
    if (!MayCarry(message)) {
        return std::nullopt;
    }
    return message;
}

bool CAgreement::Speaks(PeerFeature feature) const {
    // Agreed comes first because it proves m_peer is set. With features 3 here and 1 there, bit 1
    // passes and bit 2 does not.
    return Agreed() && (m_own.features & m_peer->features & feature) != 0;
}

std::optional<Bytes> CAgreement::Encode(const PeerMessage& message) const {
    if (std::holds_alternative<Hello>(message) || !MayCarry(message)) {
        return std::nullopt;
    }
    return EncodePeerMessage(message);
}

bool CAgreement::MayCarry(const PeerMessage& message) const {
    // Every type but TalkLine counts as rematch, so a new message type needs its own case.
    return Speaks(std::holds_alternative<TalkLine>(message) ? FEATURE_TALK : FEATURE_REMATCH);
}

} // namespace net
