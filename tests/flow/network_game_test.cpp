// Both ends of a network game headless: two controllers, each with its own
// view and boards, joined by a link that carries the game connection's real
// bytes, the hellos and the frames beyond the game among them. What one end
// sends is framed and read at the other as the receive thread reads it, and
// reported as the network layer reports it, only when the test lets the
// bytes arrive. An end may be an older copy, which says no hello and reads
// no frame.
#include "flow_fixture.h"

#include "agreement.h"
#include "moveline.h"
#include "wire.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using namespace flowtest;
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
    // The server accepts at once; its owner hears of the player once the
    // test delivers.
    NetResult ConnectToServer(int) override {
        playing = true;
        m_peer->playing = true;
        m_peer->m_joined = true;
        SayHello();
        return NetResult::Done;
    }
    NetResult ConnectToTyped(const net::TypedServer&, net::DialFailure&) override {
        return ConnectToServer(0);
    }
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
    std::string PeerName() const override { return playing ? "the other end" : ""; }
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

class NetworkGameTest : public ::testing::Test {
protected:
    explicit NetworkGameTest(bool olderClient = false) {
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

// The moves of a log as the other end logs them: the same shots, the shooter
// named the other way round.
std::vector<std::string> SeenFromTheOtherEnd(const std::vector<MoveRecord>& log) {
    std::vector<std::string> moves;
    for (const MoveRecord& move : log) {
        const bool mine = move.shooter == Shooter::Player;
        moves.push_back(FormatMoveLine(
            {move.col, move.row, move.result, mine ? Shooter::Opponent : Shooter::Player}));
    }
    return moves;
}

std::vector<std::string> AsLogged(const std::vector<MoveRecord>& log) {
    std::vector<std::string> moves;
    for (const MoveRecord& move : log) {
        moves.push_back(FormatMoveLine(move));
    }
    return moves;
}

TEST_F(NetworkGameTest, JoinedTheServerFiresFirstAndTheClientWaits) {
    ASSERT_TRUE(m_server.Plays());
    ASSERT_TRUE(m_client.Plays());
    EXPECT_TRUE(m_server.controller.IsMyTurn());
    EXPECT_FALSE(m_client.controller.IsMyTurn());
    EXPECT_EQ(m_server.enemy.State(), BoardState::Aiming);
    EXPECT_EQ(m_client.enemy.State(), BoardState::Idle);
    EXPECT_FALSE(m_server.link.listening) << "a server with a player leaves the group's lists";
    EXPECT_EQ(m_server.Messages("player joined"), 1);
    EXPECT_EQ(m_client.Messages("start playing"), 1);
}

// A whole game: every shot is in both logs, the winning one too; the winner
// sees the win once and tells the loser once; the loser learns of its loss
// from its own answer, sends no verdict, and shows the loss once.
TEST_F(NetworkGameTest, AWholeGameEndsOnceAtBothEnds) {
    int shots = 0;
    while (PlayOneShot() && ++shots < 2 * BOARD_SIZE * BOARD_SIZE) {
    }
    ASSERT_FALSE(m_server.Plays());
    ASSERT_FALSE(m_client.Plays());
    const bool serverWon = m_server.enemy.IsFleetSunk();
    End& winner = serverWon ? m_server : m_client;
    End& loser = serverWon ? m_client : m_server;
    EXPECT_TRUE(loser.own.IsFleetSunk());
    EXPECT_FALSE(winner.own.IsFleetSunk());
    EXPECT_EQ(winner.Messages("won"), 1);
    EXPECT_EQ(winner.Messages("lost"), 0);
    EXPECT_EQ(loser.Messages("lost"), 1);
    EXPECT_EQ(loser.Messages("won"), 0);
    EXPECT_EQ(winner.controller.WonRating(), winner.enemy.Accuracy());

    EXPECT_EQ(SeenFromTheOtherEnd(winner.view.log), AsLogged(loser.view.log));
    EXPECT_EQ(winner.view.log.back().result, ShotOutcome::Kill);
    EXPECT_EQ(winner.view.log.back().shooter, Shooter::Player) << "the winning shot is logged";
    EXPECT_EQ(std::count(winner.link.sent.begin(), winner.link.sent.end(), net::WIRE_GAME_LOST), 1);
    EXPECT_EQ(std::count(loser.link.sent.begin(), loser.link.sent.end(), net::WIRE_GAME_LOST), 0);
    EXPECT_EQ(std::count(loser.link.sent.begin(), loser.link.sent.end(), net::WIRE_GAME_WON), 0);
    const Bytes lastAnswer{net::WIRE_RESULT, net::WIRE_KILL};
    EXPECT_TRUE(std::equal(lastAnswer.rbegin(), lastAnswer.rend(), loser.link.sent.rbegin()));

    // After the end nothing counts: a click, a shot or a verdict.
    winner.view.Take();
    loser.view.Take();
    const std::size_t winnerSent = winner.link.sent.size();
    winner.enemy.OnLeftButton({0, 0});
    loser.controller.OnPeerVerdict(Verdict::Won);
    loser.controller.OnPeerShot({0, 0});
    DeliverAll();
    EXPECT_EQ(winner.link.sent.size(), winnerSent);
    EXPECT_EQ(loser.Messages(""), 0);
}

// What the rules do not allow changes nothing at the end that hears it.
TEST_F(NetworkGameTest, APeerHeldToTheRules) {
    End& server = m_server;
    server.view.Take();
    // A shot in the server's own turn is not the peer's to fire.
    server.controller.OnPeerShot({0, 0});
    EXPECT_EQ(server.own.Shots(), 0);
    // An answer with no shot awaiting it.
    server.controller.OnPeerAnswer(ShotOutcome::Kill);
    EXPECT_EQ(server.enemy.Kills(), 0);
    // A second answer to one shot.
    server.enemy.OnLeftButton({0, 0});
    server.controller.OnPeerAnswer(ShotOutcome::Wound);
    server.controller.OnPeerAnswer(ShotOutcome::Miss);
    EXPECT_EQ(server.enemy.Shots(), 1);
    EXPECT_TRUE(server.controller.IsMyTurn()) << "the wound kept the turn";
    // The client told of its loss takes no shot after it.
    m_client.controller.OnPeerVerdict(Verdict::Lost);
    m_client.controller.OnPeerShot({9, 9});
    EXPECT_EQ(m_client.own.Shots(), 0) << "the game is over";
    EXPECT_EQ(m_client.Messages("lost"), 1);
    EXPECT_EQ(server.Messages(""), 0);
    EXPECT_TRUE(server.Plays());
}

// The connection lost ends the game at the end that hears it, with its box.
TEST_F(NetworkGameTest, ALeavingPeerEndsTheGameWithABox) {
    m_client.controller.OnMenuCommand(MenuCommand::Ships);
    DeliverAll();
    EXPECT_EQ(m_server.Messages("connection lost"), 1);
    EXPECT_FALSE(m_server.Plays());
    EXPECT_FALSE(m_server.controller.ShowsTurnText());
    EXPECT_EQ(m_client.controller.Mode(), GameMode::Placing);
}

// Two new copies: each hears the other's hello and name, they talk both
// ways, and after the game the loser's offer of another game, taken, starts
// it on the same connection with both boards, counters and logs afresh and
// the loser firing first, said in the strip; that game too plays to its end.
TEST_F(NetworkGameTest, BothNewTalkAndPlayAgainTheLoserFirst) {
    ASSERT_TRUE(m_server.link.PeerSpeaks(net::FEATURE_TALK));
    ASSERT_TRUE(m_client.link.PeerSpeaks(net::FEATURE_REMATCH));
    EXPECT_EQ(m_server.link.PeerHello()->name, "Client");
    EXPECT_EQ(m_client.controller.Peer(), PeerText::Opponent);
    m_server.view.Take();
    m_client.view.Take();
    m_server.controller.Say("  ahoy  ");
    m_client.controller.Say("Привет");
    DeliverAll();
    EXPECT_TRUE(InOrder(m_server.view.Take(), {"player says ahoy", "peer says Привет"}));
    EXPECT_TRUE(InOrder(m_client.view.Take(), {"player says Привет", "peer says ahoy"}));

    for (int game = 0; game < 2; ++game) {
        int shots = 0;
        while (PlayOneShot() && ++shots < 2 * BOARD_SIZE * BOARD_SIZE) {
        }
        ASSERT_FALSE(m_server.Plays() || m_client.Plays()) << "game " << game;
        End& loser = m_server.own.IsFleetSunk() ? m_server : m_client;
        End& winner = &loser == &m_server ? m_client : m_server;
        EXPECT_EQ(loser.Messages("lost"), 1);
        EXPECT_EQ(winner.Messages("won"), 1);
        if (game == 1) {
            break;
        }
        // The winner offers; the loser is asked and takes it.
        winner.controller.OnMenuCommand(MenuCommand::Network);
        EXPECT_EQ(winner.controller.Peer(), PeerText::AwaitingAnswer);
        DeliverAll();
        EXPECT_TRUE(InOrder(winner.view.Take(), {"ask offer rematch", "ask keep fleet"}));
        EXPECT_TRUE(InOrder(loser.view.Take(), {"ask accept rematch", "ask keep fleet",
                                                "clear moves", "show new game"}));
        ASSERT_TRUE(m_server.Plays() && m_client.Plays());
        EXPECT_TRUE(loser.controller.IsMyTurn());
        EXPECT_FALSE(winner.controller.IsMyTurn());
        EXPECT_EQ(loser.controller.Peer(), PeerText::YouBegin);
        EXPECT_EQ(winner.controller.Peer(), PeerText::PeerBegins);
        for (End* end : {&m_server, &m_client}) {
            EXPECT_EQ(end->own.Shots() + end->enemy.Shots() + end->own.Kills(), 0);
            EXPECT_TRUE(end->view.log.empty());
        }
        EXPECT_FALSE(loser.own.IsFleetSunk()) << "the kept fleet is whole again";
    }
    EXPECT_EQ(m_server.controller.Peer(), PeerText::Opponent);
}

// What an end's record of games hears: each game's start, and its end with
// the player's shots.
class HeardGames final : public IGameObserver {
public:
    void OnGameStarted(const GameOpening&) override { lines.push_back("start"); }
    void OnShot(const MoveRecord&) override {}
    void OnGameEnded(Outcome outcome, const SideTally& player, const SideTally&) override {
        lines.push_back((outcome == Outcome::Won ? "won " : "lost ") +
                        std::to_string(player.shots));
    }

    std::vector<std::string> lines;
};

// The winner offers another game while the loser's box of the loss is still
// open, and the loser takes it from within the box: the game that ended is
// heard as lost, with its shots, before the next one starts.
TEST_F(NetworkGameTest, AnOfferTakenWhileTheLossIsOpenFollowsTheLoss) {
    HeardGames serverHeard;
    HeardGames clientHeard;
    m_server.controller.Observe(serverHeard);
    m_client.controller.Observe(clientHeard);
    bool offered = false;
    for (auto [loser, winner] :
         {std::pair{&m_server, &m_client}, std::pair{&m_client, &m_server}}) {
        loser->view.onMessage = [this, winner, &offered](GameMessage message) {
            if (message != GameMessage::Lost || std::exchange(offered, true)) {
                return;
            }
            DeliverAll();
            winner->controller.OnMenuCommand(MenuCommand::Network);
            DeliverAll();
        };
    }
    int shots = 0;
    while (!offered && PlayOneShot() && ++shots < 2 * BOARD_SIZE * BOARD_SIZE) {
    }
    ASSERT_TRUE(offered);
    ASSERT_TRUE(m_server.Plays() && m_client.Plays()) << "the next game runs";
    // The loser fires first in the next game.
    HeardGames& loser = m_server.controller.IsMyTurn() ? serverHeard : clientHeard;
    ASSERT_EQ(loser.lines.size(), 2u);
    EXPECT_TRUE(loser.lines[0].starts_with("lost ")) << loser.lines[0];
    EXPECT_NE(loser.lines[0], "lost 0");
    EXPECT_EQ(loser.lines[1], "start");
}

// A copy that speaks only today's bytes plays a whole game with a new one,
// and of the new one's frames it receives one: the hello. The new one
// offers no other game and keeps its talk to itself.
class OlderClientTest : public NetworkGameTest {
protected:
    OlderClientTest() : NetworkGameTest(true) {}
};

TEST_F(OlderClientTest, PlaysAWholeGameAndHearsNothingButOneHello) {
    EXPECT_FALSE(m_server.link.PeerSpeaks(net::FEATURE_TALK));
    EXPECT_FALSE(m_server.link.PeerHello());
    m_server.controller.Say("anyone?");
    int shots = 0;
    while (PlayOneShot() && ++shots < 2 * BOARD_SIZE * BOARD_SIZE) {
    }
    ASSERT_FALSE(m_server.Plays() || m_client.Plays());
    m_server.view.Take();
    m_server.controller.OnMenuCommand(MenuCommand::Network);
    DeliverAll();
    const Calls calls = m_server.view.Take();
    EXPECT_TRUE(InOrder(calls, {"open network"}));
    EXPECT_FALSE(InOrder(calls, {"ask offer rematch"}));
    EXPECT_EQ(m_client.link.framesArrived, 1);
    net::WireFramer framer;
    const auto units = framer.Feed(m_server.link.sent);
    EXPECT_TRUE(std::holds_alternative<net::ExtensionFrame>(units.front())) << "the hello first";
    EXPECT_EQ(std::count_if(units.begin(), units.end(),
                            [](const net::WireUnit& unit) {
                                return std::holds_alternative<net::ExtensionFrame>(unit);
                            }),
              1);
}

// A peer that offers another game while one runs is told no at once, and
// the game goes on; a later decline of an offer is said, and the connection
// stays for another one.
TEST_F(NetworkGameTest, AnOfferMidGameIsRefusedAndADeclineIsSaid) {
    m_server.view.Take();
    m_client.link.SendPeerMessage(net::RematchOffer{1, net::FirstShooter::Offerer});
    DeliverAll();
    EXPECT_TRUE(m_server.Plays() && m_client.Plays());
    EXPECT_FALSE(InOrder(m_server.view.Take(), {"ask accept rematch"}));
    const Bytes decline = net::EncodePeerMessage(net::RematchDecline{1});
    EXPECT_NE(std::search(m_server.link.sent.begin(), m_server.link.sent.end(), decline.begin(),
                          decline.end()),
              m_server.link.sent.end());

    int shots = 0;
    while (PlayOneShot() && ++shots < 2 * BOARD_SIZE * BOARD_SIZE) {
    }
    m_server.view.Take();
    m_client.view.Answer(false); // no other game
    m_server.controller.OnMenuCommand(MenuCommand::Network);
    DeliverAll();
    EXPECT_TRUE(InOrder(m_server.view.Take(), {"message rematch declined over"}));
    EXPECT_FALSE(m_server.Plays() || m_client.Plays());
    EXPECT_TRUE(m_server.link.HasGameSocket());
    EXPECT_EQ(m_server.controller.Peer(), PeerText::Opponent);
}

} // namespace
