/*
 * Two stateless dispatchers turn a decoded network message into at most one INetworkOwner call,
 * made before the function returns.
 */
#include "networkowner.h"

void ReportPeerMessage(INetworkOwner& owner, const net::WireAction& action) {
    switch (action.kind) {
    case net::WireKind::Disconnect:
        owner.OnConnectionLost();
        break;
    // The kind already speaks of this player, so it is not inverted: GameLost reports
    // Verdict::Lost.
    case net::WireKind::GameLost:
        owner.OnPeerVerdict(Verdict::Lost);
        break;
    case net::WireKind::GameWon:
        owner.OnPeerVerdict(Verdict::Won);
        break;
    case net::WireKind::Result:
        owner.OnPeerAnswer(action.outcome);
        break;
    case net::WireKind::Shot:
        owner.OnPeerShot({action.col, action.row});
        break;
    case net::WireKind::Ignore:
        break;
    }
}

void ReportPeerExtension(INetworkOwner& owner, const net::PeerMessage& message) {
    if (const auto* hello = std::get_if<net::Hello>(&message)) {
        owner.OnPeerHello(*hello);
    } else if (const auto* line = std::get_if<net::TalkLine>(&message)) {
        owner.OnPeerTalk(line->text);
    } else {
        // Whatever is neither a hello nor talk goes on whole, for the owner to tell apart.
        owner.OnPeerRematch(message);
    }
}
