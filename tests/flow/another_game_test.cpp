// Both ends of a network game headless (two_ends.h): another game whose
// fleet is placed anew by hand, one that comes to nothing while it is placed,
// what arrives around the hello, and the record of a game whose loser
// takes another from within the box of the loss.
#include "two_ends.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace flowtest;

// The player places a ship by hand with the mouse: the outline to the cell,
// a click.
void PlaceShipAt(CBoard& own, CellPos cell) {
    own.OnMouseMove(cell);
    own.OnLeftButton(cell);
}

// After the first game the winner offers another and keeps its fleet; the
// loser takes the offer and places a new fleet by hand: two ships with the
// mouse, the rest with the A key. Nothing starts until the loser's fleet
// stands, whatever the winner clicks meanwhile; then the loser fires first
// with the fleet it placed, and that game too plays to its end.
TEST_F(NetworkGameTest, ANewFleetPlacedByHandStartsTheGameOnceItStands) {
    PlayToTheEnd();
    End& loser = LoserOf(m_server, m_client);
    End& winner = &loser == &m_server ? m_client : m_server;
    winner.view.Take();
    loser.view.Take();
    loser.view.Answer(true);  // another game
    loser.view.Answer(false); // a new fleet
    winner.controller.OnMenuCommand(MenuCommand::Network);
    DeliverAll();
    EXPECT_TRUE(InOrder(loser.view.Take(), {"ask accept rematch", "ask keep fleet", "clear moves",
                                            "repaint placing texts", "show new game"}));
    EXPECT_EQ(loser.controller.Mode(), GameMode::Placing);
    EXPECT_TRUE(loser.own.IsPlacingByHand());
    EXPECT_EQ(loser.controller.Placing().shipLength, 4);
    EXPECT_EQ(loser.controller.Peer(), PeerText::None) << "the turn hint has the place";
    EXPECT_EQ(winner.controller.Mode(), GameMode::Over);
    EXPECT_TRUE(InOrder(winner.view.Take(),
                        {"ask offer rematch", "ask keep fleet", "clear moves", "repaint counters"}))
        << "the kept fleet's board and counters afresh while the peer places";
    EXPECT_EQ(winner.controller.Peer(), PeerText::PeerPlacing);
    EXPECT_TRUE(winner.view.log.empty());
    EXPECT_EQ(winner.enemy.Shots() + winner.own.Shots(), 0) << "both boards afresh";

    const std::size_t winnerSent = winner.link.sent.size();
    winner.enemy.OnLeftButton({5, 5});
    winner.controller.OnMenuCommand(MenuCommand::Network);
    PlaceShipAt(loser.own, {0, 0});
    PlaceShipAt(loser.own, {0, 2});
    DeliverAll();
    EXPECT_EQ(winner.link.sent.size(), winnerSent) << "no shot and no second offer";
    EXPECT_FALSE(m_server.Plays() || m_client.Plays());
    EXPECT_EQ(loser.controller.Placing().shipsLeft, 8);

    ASSERT_TRUE(loser.own.FillFleetAtRandom()); // the A key
    DeliverAll();
    ASSERT_TRUE(m_server.Plays() && m_client.Plays());
    EXPECT_TRUE(loser.controller.IsMyTurn());
    EXPECT_EQ(loser.controller.Peer(), PeerText::YouBegin);
    EXPECT_EQ(winner.controller.Peer(), PeerText::PeerBegins);
    for (const int col : {0, 1, 2, 3}) {
        EXPECT_EQ(loser.own.Cell(col, 0), CELL_DECK) << "the four-decker placed by hand";
    }
    for (const int col : {0, 1, 2}) {
        EXPECT_EQ(loser.own.Cell(col, 2), CELL_DECK) << "the three-decker placed by hand";
    }
    PlayToTheEnd();
    EXPECT_EQ(SeenFromTheOtherEnd(m_server.view.log), AsLogged(m_client.view.log));
    EXPECT_TRUE(m_server.own.IsFleetSunk() || m_client.own.IsFleetSunk());
}

// The game agreed can still come to nothing while a new fleet is placed: the
// peer leaves, or its offer's time ran out as it was taken. Either is said,
// the fleet goes on being placed as before any game, and once it stands no
// game starts and nothing more goes out.
TEST_F(NetworkGameTest, AGameThatComesToNothingLeavesTheFleetBeingPlaced) {
    const struct {
        const char* what;
        bool peerLeaves; // else its offer runs out of time as the answer crosses it
        const char* message;
    } cases[] = {
        {"the peer leaves", true, "message connection lost"},
        {"the offer runs out", false, "message rematch called off"},
    };
    for (const auto& c : cases) {
        TwoEnds copies;
        copies.PlayToTheEnd();
        End& offerer = copies.m_server;
        End& answerer = copies.m_client;
        answerer.view.Answer(true);
        answerer.view.Answer(false);
        offerer.controller.OnMenuCommand(MenuCommand::Network);
        answerer.link.Deliver(); // asked, answered, placing
        ASSERT_EQ(answerer.controller.Mode(), GameMode::Placing) << c.what;
        answerer.view.Take();
        if (c.peerLeaves) {
            offerer.link.CloseConnection();
            answerer.link.playing = false; // as the network layer, having read the byte
        } else {
            offerer.controller.OnRematchUnanswered();
        }
        copies.DeliverAll();
        EXPECT_TRUE(InOrder(answerer.view.Take(), {c.message})) << c.what;
        EXPECT_TRUE(answerer.own.IsPlacingByHand()) << c.what;
        const std::size_t sent = answerer.link.sent.size();
        ASSERT_TRUE(answerer.own.FillFleetAtRandom());
        copies.DeliverAll();
        EXPECT_EQ(answerer.link.sent.size(), sent) << c.what;
        EXPECT_EQ(answerer.controller.Placing().text, PlacingText::FleetReady) << c.what;
        EXPECT_FALSE(offerer.Plays() || answerer.Plays()) << c.what;
    }
}

// What a peer's copy sends around its hello, at a new copy's end of a game:
// a hello after a game message (a copy that said nothing at first), a
// second hello, and garbage after the hello. The first hello counts, the
// garbage is dropped, no shot is invented or lost, and the game plays to its
// end the same at both ends.
struct ArrivalCase {
    const char* what;
    bool olderClient; // it says no hello of its own
    std::vector<Bytes> arrive;
    std::string peerName; // that the server knows; empty for none
    Calls heard;          // of the server's view
};

void PrintTo(const ArrivalCase& c, std::ostream* out) {
    *out << c.what;
}

class ArrivalsAroundTheHello : public NetworkGameTest,
                               public testing::WithParamInterface<ArrivalCase> {
protected:
    ArrivalsAroundTheHello() : NetworkGameTest(GetParam().olderClient) {}
};

TEST_P(ArrivalsAroundTheHello, TakeTheFirstHelloAndKeepTheGame) {
    const ArrivalCase& c = GetParam();
    // The server's first shot is answered: a game message has come.
    ASSERT_TRUE(PlayOneShot());
    ASSERT_EQ(m_server.enemy.Shots(), 1);
    m_server.view.Take();
    for (const Bytes& bytes : c.arrive) {
        m_server.link.Arrive(bytes);
    }
    DeliverAll();
    const Calls calls = m_server.view.Take();
    EXPECT_TRUE(InOrder(calls, c.heard));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.starts_with("move"); }),
              0)
        << "no shot came of it";
    ASSERT_EQ(m_server.link.PeerHello().has_value(), !c.peerName.empty());
    if (!c.peerName.empty()) {
        EXPECT_EQ(m_server.link.PeerHello()->name, c.peerName);
        EXPECT_TRUE(m_server.link.PeerSpeaks(net::FEATURE_TALK));
        EXPECT_EQ(m_server.controller.Peer(), PeerText::Opponent);
    }
    EXPECT_TRUE(m_server.Plays() && m_client.Plays());
    PlayToTheEnd();
    EXPECT_EQ(SeenFromTheOtherEnd(m_server.view.log), AsLogged(m_client.view.log));
    const Calls ends = m_server.view.Take();
    EXPECT_EQ(std::count_if(ends.begin(), ends.end(),
                            [](const std::string& call) {
                                return call.starts_with("message won") ||
                                       call.starts_with("message lost");
                            }),
              1);
}

Bytes Framed(const net::PeerMessage& message) {
    return net::EncodePeerMessage(message);
}

INSTANTIATE_TEST_SUITE_P(
    Flow, ArrivalsAroundTheHello,
    testing::Values(
        ArrivalCase{
            "LateHello", true, {Framed(net::Hello{1, net::PEER_FEATURES, "Late"})}, "Late", {}},
        ArrivalCase{"SecondHello",
                    false,
                    {Framed(net::Hello{1, 0, "Impostor"}), Framed(net::TalkLine{"first"})},
                    "Client",
                    {"peer says first"}},
        ArrivalCase{"GarbageAfterTheHello",
                    false,
                    {{net::WIRE_EXTENSION, 'T', '/', '/'},
                     {net::WIRE_EXTENSION, 'Q', 'A', 'C', 'A', 'Q'},
                     {net::WIRE_EXTENSION, 'A', 'A', 'E', 'A'},
                     {0xFF, 0x41, 0x60},
                     Framed(net::RematchAccept{1}),
                     Framed(net::TalkLine{"still here"})},
                    "Client",
                    {"peer says still here"}}),
    [](const testing::TestParamInfo<ArrivalCase>& param) { return std::string(param.param.what); });

// What an end's record of games hears: each game's start, and its end with
// the player's shots.
class HeardGames final : public IGameObserver {
public:
    void OnGameStarted(const GameOpening&) override { lines.push_back("start"); }
    void OnShot(const MoveRecord&) override {}
    void OnPeerNamed(const std::string&) override {}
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

} // namespace
