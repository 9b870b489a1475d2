// Both ends of a network game headless (two_ends.h): the first game of a
// connection, both new, one old, a peer held to the rules, another game
// agreed and a decline.
#include "two_ends.h"

namespace {

using namespace flowtest;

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
