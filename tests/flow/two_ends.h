// Both ends of a network game headless: two controllers, each with its own
// view and boards, joined by a link that carries the game connection's real
// bytes, the hellos and the frames beyond the game among them. What one end
// sends is framed and read at the other as the receive thread reads it, and
// reported as the network layer reports it, only when the test lets the
// bytes arrive. An end may be an older copy, which says no hello and reads
// no frame.
#pragma once

#include "flow_fixture.h"

#include "agreement.h"
#include "moveline.h"
#include "wire.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace flowtest {

using Bytes = std::vector<std::uint8_t>;

class WireLink final : public IGameLink {
public:
    // The other end, and the owner this end reports to.
    void Join(WireLink& peer, INetworkOwner& owner) {
        m_peer = &peer;
        m_owner = &owner;
    }

    NetResult CreateServer(bool) override {
        listening = true;
        return NetResult::Done;
    }
    // The server accepts at once; both owners hear of it once the test
    // delivers.
    NetResult ConnectToServer(int) override {
        playing = true;
        m_connected = true;
        m_peer->playing = true;
        m_peer->m_joined = true;
        SayHello();
        return NetResult::Dialing;
    }
    NetResult ConnectToTyped(const net::TypedServer&) override { return ConnectToServer(0); }
    void CancelDial() override {}
    void KeepJoinedPeer() override {
        listening = false;
        SayHello();
    }
    void TurnAwayJoinedPeer() override { playing = false; }
    void BeginGame() override {
        m_begun = true;
        m_decided = false;
    }
    void SendShot(CellPos cell) override { Send(net::EncodeShot(cell.row, cell.col)); }
    void SendAnswer(ShotOutcome outcome) override { Send(net::EncodeResult(outcome)); }
    // As the network layer: once decided only the game-lost byte goes out.
    void DecideGame(bool tellPeerItLost) override {
        if (tellPeerItLost) {
            Send(net::EncodeGameLost());
        }
        m_decided = true;
    }
    bool PeerSpeaks(net::PeerFeature feature) const override {
        return m_agreement && m_agreement->Speaks(feature);
    }
    const std::optional<net::Hello>& PeerHello() const override {
        static const std::optional<net::Hello> none;
        return m_agreement ? m_agreement->PeerHello() : none;
    }
    void SendPeerMessage(const net::PeerMessage& message) override {
        if (const auto frame = m_agreement ? m_agreement->Encode(message) : std::nullopt) {
            Write(*frame);
        }
    }
    bool HasListeningSocket() const override { return listening; }
    bool HasGameSocket() const override { return playing; }
    std::string PeerAddress() const override { return playing ? "the other end" : ""; }
    void CloseConnection() override {
        if (playing) {
            Send(net::EncodeDisconnect());
        }
        listening = false;
        playing = false;
    }

    // Reports what has arrived, as the receive thread reads it once the game
    // has begun; false when nothing was there to report.
    bool Deliver() {
        if (std::exchange(m_joined, false)) {
            m_owner->OnPeerJoined();
            return true;
        }
        if (std::exchange(m_connected, false)) {
            m_owner->OnConnected();
            return true;
        }
        if (!m_begun || m_arrived.empty()) {
            return false;
        }
        for (const net::WireUnit& unit : m_framer.Feed(std::exchange(m_arrived, {}))) {
            if (const auto* message = std::get_if<net::WireMessage>(&unit)) {
                ReportPeerMessage(*m_owner, net::ClassifyMessage(*message));
                continue;
            }
            ++framesArrived;
            const auto message = net::DecodePeerMessage(std::get<net::ExtensionFrame>(unit));
            if (const auto taken =
                    message && m_agreement ? m_agreement->Receive(*message) : std::nullopt) {
                ReportPeerExtension(*m_owner, *taken);
            }
        }
        return true;
    }

    // Bytes from the other end that its controller never wrote: a hostile or
    // broken copy.
    void Arrive(const Bytes& bytes) {
        m_arrived.insert(m_arrived.end(), bytes.begin(), bytes.end());
    }

    // An older copy: no hello, no frame read.
    bool older = false;
    int framesArrived = 0; // whatever this end reads of them
    std::string name;      // in the hello

    bool listening = false;
    bool playing = false;
    Bytes sent; // every byte this end wrote, in order

private:
    void Send(const net::WireMessage& message) {
        const bool gameLost = message == net::EncodeGameLost();
        const bool disconnect = message == net::EncodeDisconnect();
        if (!playing || (m_decided && !gameLost && !disconnect)) {
            return;
        }
        const auto bytes = message.View();
        Write(Bytes(bytes.begin(), bytes.end()));
    }
    void Write(const Bytes& bytes) {
        sent.insert(sent.end(), bytes.begin(), bytes.end());
        m_peer->m_arrived.insert(m_peer->m_arrived.end(), bytes.begin(), bytes.end());
    }
    // As the network layer, once a connection is kept, with the end's seed as its name.
    void SayHello() {
        if (older) {
            return;
        }
        m_agreement.emplace(net::Hello{net::PEER_VERSION, net::PEER_FEATURES, name});
        Write(*m_agreement->TakeHello());
    }

    WireLink* m_peer = nullptr;
    INetworkOwner* m_owner = nullptr;
    net::WireFramer m_framer;
    std::optional<net::CAgreement> m_agreement;
    Bytes m_arrived;
    bool m_joined = false;
    bool m_connected = false; // the dial's end is yet to be reported
    bool m_begun = false;
    bool m_decided = false;
};

// One copy of the game: a controller, its view, its boards and its link,
// with a seed of its own, so that the two fleets differ.
struct End {
    explicit End(unsigned seed) : host(seed) {
        WireUp(controller, view, own, enemy, link);
        controller.OnMenuCommand(MenuCommand::Ships);
        EXPECT_TRUE(own.FillFleetAtRandom());
    }

    bool Plays() const { return controller.Mode() == GameMode::Network; }
    int Messages(const std::string& prefix) {
        const Calls calls = view.Take();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.starts_with("message " + prefix);
        }));
    }

    testsupport::SeededBoardHost host;
    FakeView view;
    WireLink link;
    CBoard own{&host};
    CBoard enemy{&host};
    CGameController controller{view, {}};
};

// Two copies joined, the server's and the client's, with the connection made
// and both hellos (or the one) read.
class TwoEnds {
public:
    explicit TwoEnds(bool olderClient = false) {
        m_server.link.name = "Server";
        m_client.link.name = "Client";
        m_client.link.older = olderClient;
        m_server.link.Join(m_client.link, m_server.controller);
        m_client.link.Join(m_server.link, m_client.controller);
        m_server.controller.CreateServer(false);
        m_client.controller.ConnectToServer(0);
        DeliverAll();
    }

    // Lets the bytes of both ends arrive until neither has anything more.
    void DeliverAll() {
        for (int round = 0; round < 1000; ++round) {
            const bool server = m_server.link.Deliver();
            const bool client = m_client.link.Deliver();
            if (!server && !client) {
                return;
            }
        }
        ADD_FAILURE() << "the ends never fell quiet";
    }

    // Plays the game on to its end at both ends, bounded.
    void PlayToTheEnd() {
        int shots = 0;
        while (PlayOneShot() && ++shots < 2 * BOARD_SIZE * BOARD_SIZE) {
        }
        ASSERT_FALSE(m_server.Plays() || m_client.Plays());
    }

    // The end whose turn it is clicks its first cell not yet shot at, the
    // server from the top, the client from the bottom; true while the game
    // runs at both ends.
    bool PlayOneShot() {
        End& shooter = m_server.controller.IsMyTurn() ? m_server : m_client;
        const bool fromTop = &shooter == &m_server;
        for (int i = 0; i < BOARD_SIZE * BOARD_SIZE; ++i) {
            const int cell = fromTop ? i : BOARD_SIZE * BOARD_SIZE - 1 - i;
            const CellPos pos{cell % BOARD_SIZE, cell / BOARD_SIZE};
            if (shooter.enemy.Cell(pos.col, pos.row) == CELL_WATER) {
                shooter.enemy.OnLeftButton({pos.col, pos.row});
                break;
            }
        }
        DeliverAll();
        return m_server.Plays() && m_client.Plays();
    }

    End m_server{7};
    End m_client{8};
};

class NetworkGameTest : public ::testing::Test, public TwoEnds {
protected:
    explicit NetworkGameTest(bool olderClient = false) : TwoEnds(olderClient) {}
};

inline End& LoserOf(End& server, End& client) {
    return server.own.IsFleetSunk() ? server : client;
}

// The moves of a log as the other end logs them: the same shots, the shooter
// named the other way round.
inline std::vector<std::string> SeenFromTheOtherEnd(const std::vector<MoveRecord>& log) {
    std::vector<std::string> moves;
    for (const MoveRecord& move : log) {
        const bool mine = move.shooter == Shooter::Player;
        moves.push_back(FormatMoveLine(
            {move.col, move.row, move.result, mine ? Shooter::Opponent : Shooter::Player}));
    }
    return moves;
}

inline std::vector<std::string> AsLogged(const std::vector<MoveRecord>& log) {
    std::vector<std::string> moves;
    for (const MoveRecord& move : log) {
        moves.push_back(FormatMoveLine(move));
    }
    return moves;
}

} // namespace flowtest
