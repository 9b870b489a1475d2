// CAgreement keeps what one side of a game connection may send beyond the
// game's own messages, given what the peer has said. Each side sends one
// hello when the connection is made; only once this side has sent its hello
// and the peer's has come is anything else sent or taken, and then only for
// what both hellos name. A peer that never sends a hello (an older program)
// so receives the one hello and nothing else beyond the game's messages. Every
// frame it gives is to be written on its own, never in one write with a game
// message, so a peer that takes one read as one message never loses a shot to
// it. One agreement per connection. Pure code.
#pragma once

#include "peermessages.h"

#include <optional>

namespace net {

class CAgreement {
public:
    explicit CAgreement(Hello own) : m_own(std::move(own)) {}

    // The hello's frame, the first time only.
    std::optional<Bytes> TakeHello();
    // What of a message from the peer this side acts on: the peer's first
    // hello, and once both hellos have gone a message of a feature both
    // speak. A second hello, and anything before the hellos or outside what
    // both speak, is nothing.
    std::optional<PeerMessage> Receive(PeerMessage message);
    // Both hellos have gone.
    bool Agreed() const { return m_helloSent && m_peer.has_value(); }
    // Both hellos have gone and both name feature.
    bool Speaks(PeerFeature feature) const;
    // The frame of message when the peer may receive it, else nothing. A
    // hello goes only by TakeHello.
    std::optional<Bytes> Encode(const PeerMessage& message) const;
    // The peer's hello, once it has come.
    const std::optional<Hello>& PeerHello() const { return m_peer; }

private:
    bool MayCarry(const PeerMessage& message) const;

    const Hello m_own;
    bool m_helloSent = false;
    std::optional<Hello> m_peer;
};

} // namespace net
