// CNetwork's side of what two copies say beyond the game: the hello sent
// once a connection is kept, the peer's messages held to what both hellos
// name, its lines of talk bounded in rate, and an offer of another game that
// waits too long for its answer. A peer that never says hello hears nothing
// but the one hello.
#include "network.h"

void CNetwork::SayHello() {
    if (!m_game) {
        return;
    }
    m_agreement.emplace(net::Hello{net::PEER_VERSION, net::PEER_FEATURES, m_playerName});
    m_talkRate = {};
    if (const auto hello = m_agreement->TakeHello()) {
        m_game->Send(*hello);
    }
}

bool CNetwork::PeerSpeaks(net::PeerFeature feature) const {
    return m_game && m_agreement && m_agreement->Speaks(feature);
}

const std::optional<net::Hello>& CNetwork::PeerHello() const {
    static const std::optional<net::Hello> none;
    return m_game && m_agreement ? m_agreement->PeerHello() : none;
}

void CNetwork::SendPeerMessage(const net::PeerMessage& message) {
    if (!m_game || !m_agreement) {
        return;
    }
    const std::optional<net::Bytes> frame = m_agreement->Encode(message);
    if (!frame) {
        return;
    }
    m_game->Send(*frame);
    if (std::holds_alternative<net::RematchOffer>(message)) {
        m_offerTimer.start(m_config.offerWait);
    } else if (std::holds_alternative<net::RematchWithdraw>(message)) {
        m_offerTimer.stop();
    }
}

void CNetwork::OnPeerExtension(net::CConnection& connection, const net::PeerMessage& message) {
    if (m_game.get() != &connection || !m_agreement) {
        return;
    }
    const std::optional<net::PeerMessage> taken = m_agreement->Receive(message);
    if (!taken) {
        return;
    }
    if (const auto* line = std::get_if<net::TalkLine>(&*taken)) {
        OnPeerTalk(*line);
        return;
    }
    // An answer ends the wait for one; the owner ignores one that is stale.
    if (std::holds_alternative<net::RematchAccept>(*taken) ||
        std::holds_alternative<net::RematchDecline>(*taken)) {
        m_offerTimer.stop();
    }
    ReportOfGame([this, taken = *taken] { ReportPeerExtension(m_owner, taken); });
}

void CNetwork::OnPeerTalk(const net::TalkLine& line) {
    switch (m_talkRate.Take(net::CTalkRate::Clock::now())) {
    case net::CTalkRate::Verdict::Show:
        ReportOfGame([this, line] { ReportPeerExtension(m_owner, line); });
        break;
    case net::CTalkRate::Verdict::DropFirst:
        ReportOfGame([this] { m_owner.OnPeerTalkDropped(); });
        break;
    case net::CTalkRate::Verdict::Drop:
        break;
    }
}
