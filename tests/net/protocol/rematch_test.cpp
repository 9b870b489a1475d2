#include "rematch.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace net {
namespace {

using Role = CRematch::Role;

// One side of a connection: its agreement on another game, the steps it took
// and the messages on their way to it.
struct Side {
    explicit Side(Role role) : rematch(role) { rematch.GameStarted(); }
    CRematch rematch;
    std::vector<RematchStep> steps;
    std::optional<bool> firesFirst; // of the last game started
    std::deque<PeerMessage> inbox;
};

// Two sides whose messages wait in their inboxes until delivered, so tests
// choose which cross on the way.
struct Connection {
    Side server{Role::Server};
    Side client{Role::Client};

    Side& Other(Side& side) { return &side == &server ? client : server; }

    void Handle(Side& side, const RematchOutcome& outcome) {
        if (outcome.step != RematchStep::None) {
            side.steps.push_back(outcome.step);
        }
        if (outcome.step == RematchStep::Start) {
            side.firesFirst = outcome.firesFirst;
        }
        if (outcome.send) {
            Other(side).inbox.push_back(*outcome.send);
        }
    }
    void Act(Side& side, RematchOutcome (CRematch::*action)()) {
        Handle(side, (side.rematch.*action)());
    }
    void Deliver(Side& to) {
        const PeerMessage message = to.inbox.front();
        to.inbox.pop_front();
        Handle(to, to.rematch.Receive(message));
    }
    void DeliverAll() {
        while (!server.inbox.empty() || !client.inbox.empty()) {
            if (!server.inbox.empty()) {
                Deliver(server);
            }
            if (!client.inbox.empty()) {
                Deliver(client);
            }
        }
    }
    // Each side's fleet for the game agreed stands, the server's first.
    void BothReady() {
        Act(server, &CRematch::Ready);
        Act(client, &CRematch::Ready);
        DeliverAll();
    }
    void GameEnds(bool serverLost) {
        server.rematch.GameEnded(serverLost);
        client.rematch.GameEnded(!serverLost);
    }
};

using Steps = std::vector<RematchStep>;

// Whoever offers, an offer taken has both sides place their fleets, and the
// side that lost fires first once both stand; the other side learns the same.
TEST(Rematch, AnAcceptedOfferStartsAGameTheLoserFiresFirst) {
    const struct {
        bool serverLost;
        bool serverOffers;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        Connection link;
        link.GameEnds(c.serverLost);
        Side& offerer = c.serverOffers ? link.server : link.client;
        Side& answerer = link.Other(offerer);
        link.Act(offerer, &CRematch::Offer);
        link.DeliverAll();
        EXPECT_EQ(answerer.steps, Steps{RematchStep::Ask});
        EXPECT_TRUE(answerer.rematch.Asked());
        link.Act(answerer, &CRematch::Accept);
        link.DeliverAll();
        const std::string what = std::string(c.serverLost ? "server lost, " : "client lost, ") +
                                 (c.serverOffers ? "server offers" : "client offers");
        EXPECT_EQ(offerer.steps, Steps{RematchStep::Place}) << what;
        EXPECT_EQ(answerer.steps, (Steps{RematchStep::Ask, RematchStep::Place})) << what;
        EXPECT_TRUE(link.server.rematch.Placing() && link.client.rematch.Placing()) << what;
        link.BothReady();
        EXPECT_EQ(offerer.steps, (Steps{RematchStep::Place, RematchStep::Start})) << what;
        EXPECT_EQ(link.server.firesFirst, c.serverLost) << what;
        EXPECT_EQ(link.client.firesFirst, !c.serverLost) << what;
        EXPECT_TRUE(link.server.rematch.GameRuns() && link.client.rematch.GameRuns()) << what;
    }
}

// Offers that cross on the way agree on the game on both sides without a
// question, and exactly one side fires first, even when both believe they
// lost the last game.
TEST(Rematch, CrossingOffersStartOneGameWithOneFirstShooter) {
    const struct {
        const char* what;
        bool serverLost;
        bool clientLost;
        bool serverFiresFirst;
    } cases[] = {
        {"the server lost", true, false, true},
        {"the client lost", false, true, false},
        {"both believe they lost", true, true, true},
        {"both believe they won", false, false, false},
    };
    for (const auto& c : cases) {
        Connection link;
        link.server.rematch.GameEnded(c.serverLost);
        link.client.rematch.GameEnded(c.clientLost);
        link.Act(link.server, &CRematch::Offer);
        link.Act(link.client, &CRematch::Offer);
        link.DeliverAll();
        EXPECT_EQ(link.server.steps, Steps{RematchStep::Place}) << c.what;
        EXPECT_EQ(link.client.steps, Steps{RematchStep::Place}) << c.what;
        link.BothReady();
        EXPECT_EQ(link.server.steps, (Steps{RematchStep::Place, RematchStep::Start})) << c.what;
        EXPECT_EQ(link.client.steps, (Steps{RematchStep::Place, RematchStep::Start})) << c.what;
        EXPECT_EQ(link.server.firesFirst, c.serverFiresFirst) << c.what;
        EXPECT_EQ(link.client.firesFirst, !c.serverFiresFirst) << c.what;
    }
}

TEST(Rematch, ADeclineOrAWithdrawalLeavesBothSidesFreeToOfferAgain) {
    const struct {
        const char* what;
        RematchOutcome (CRematch::*answer)();
        bool answererAnswers; // else the offerer withdraws
        Steps offererSteps;
        Steps answererSteps;
    } cases[] = {
        {"declined", &CRematch::Decline, true, {RematchStep::Declined}, {RematchStep::Ask}},
        {"withdrawn", &CRematch::Withdraw, false, {}, {RematchStep::Ask, RematchStep::Withdrawn}},
    };
    for (const auto& c : cases) {
        Connection link;
        link.GameEnds(true);
        link.Act(link.client, &CRematch::Offer);
        link.DeliverAll();
        link.Act(c.answererAnswers ? link.server : link.client, c.answer);
        link.DeliverAll();
        EXPECT_EQ(link.client.steps, c.offererSteps) << c.what;
        EXPECT_EQ(link.server.steps, c.answererSteps) << c.what;
        // An answer to the offer that is gone changes nothing.
        link.Act(link.server, &CRematch::Accept);
        link.DeliverAll();
        EXPECT_FALSE(link.server.rematch.GameRuns() || link.client.rematch.GameRuns()) << c.what;
        // The next offer is of the next round and can be taken.
        link.Act(link.server, &CRematch::Offer);
        link.DeliverAll();
        link.Act(link.client, &CRematch::Accept);
        link.DeliverAll();
        link.BothReady();
        EXPECT_TRUE(link.server.rematch.GameRuns() && link.client.rematch.GameRuns()) << c.what;
        // The last game played was the server's loss.
        EXPECT_EQ(link.server.firesFirst, true) << c.what;
    }
}

// The offerer gave up waiting just as the answerer took the offer: the game
// the answerer places for is called off, and the late accept starts nothing.
TEST(Rematch, AWithdrawalCrossingAnAcceptCallsTheGameOff) {
    Connection link;
    link.GameEnds(false);
    link.Act(link.server, &CRematch::Offer);
    link.DeliverAll();
    link.Act(link.client, &CRematch::Accept);
    link.Act(link.server, &CRematch::Withdraw);
    link.DeliverAll();
    EXPECT_EQ(link.client.steps,
              (Steps{RematchStep::Ask, RematchStep::Place, RematchStep::CalledOff}));
    EXPECT_EQ(link.server.steps, Steps{});
    EXPECT_FALSE(link.client.rematch.Ready().send) << "no fleet is awaited any more";
    EXPECT_FALSE(link.server.rematch.GameRuns() || link.client.rematch.GameRuns());
}

TEST(Rematch, AnOfferWhileAGameRunsIsRefused) {
    Connection link;
    // A peer that offers mid-game is told no, and nothing else changes.
    link.Handle(link.client,
                RematchOutcome{RematchStep::None, RematchOffer{1, FirstShooter::Offerer}});
    link.DeliverAll();
    EXPECT_EQ(link.server.steps, Steps{RematchStep::RefusedMidGame});
    EXPECT_TRUE(link.server.rematch.GameRuns());
    EXPECT_EQ(link.client.inbox.size(), 0u);
    // The player cannot offer while a game runs, nor twice once it has ended.
    EXPECT_FALSE(link.server.rematch.Offer().send);
    link.GameEnds(true);
    EXPECT_TRUE(link.server.rematch.Offer().send);
    EXPECT_FALSE(link.server.rematch.Offer().send);
    EXPECT_TRUE(link.server.rematch.Offering());
}

// Answers of a round that is not the one standing, and a second offer while
// one is asked, change nothing.
TEST(Rematch, IgnoresAnswersThatMatchNoStandingOffer) {
    const PeerMessage stray[] = {RematchAccept{7}, RematchDecline{7}, RematchWithdraw{7},
                                 RematchReady{1}};
    Connection link;
    link.GameEnds(true);
    link.Act(link.server, &CRematch::Offer); // round 1
    link.DeliverAll();
    for (const PeerMessage& message : stray) {
        EXPECT_EQ(link.server.rematch.Receive(message).step, RematchStep::None) << message.index();
        EXPECT_EQ(link.client.rematch.Receive(message).step, RematchStep::None) << message.index();
    }
    EXPECT_EQ(link.client.rematch.Receive(RematchOffer{9, FirstShooter::Answerer}).step,
              RematchStep::None);
    EXPECT_TRUE(link.server.rematch.Offering());
    EXPECT_TRUE(link.client.rematch.Asked());
    // The offer asked about is still the first one: the client, which won, waits.
    link.Act(link.client, &CRematch::Accept);
    link.DeliverAll();
    link.BothReady();
    EXPECT_EQ(link.client.firesFirst, false);
}

// Neither side starts before both fleets stand, whichever stands first; a
// ready of another round, or said twice, changes nothing.
TEST(Rematch, TheGameStartsOnlyOnceBothFleetsStand) {
    for (const bool serverFirst : {true, false}) {
        Connection link;
        link.GameEnds(true);
        link.Act(link.client, &CRematch::Offer);
        link.DeliverAll();
        link.Act(link.server, &CRematch::Accept);
        link.DeliverAll();
        Side& early = serverFirst ? link.server : link.client;
        Side& late = link.Other(early);
        EXPECT_FALSE(early.rematch.AwaitsPeersFleet());
        link.Act(early, &CRematch::Ready);
        EXPECT_FALSE(early.rematch.Ready().send) << "said once";
        link.DeliverAll();
        EXPECT_EQ(late.rematch.Receive(RematchReady{2}).step, RematchStep::None);
        EXPECT_TRUE(early.rematch.AwaitsPeersFleet());
        EXPECT_FALSE(late.rematch.AwaitsPeersFleet());
        EXPECT_FALSE(early.rematch.GameRuns() || late.rematch.GameRuns()) << serverFirst;
        EXPECT_EQ(early.steps.back(), RematchStep::Place);
        link.Act(late, &CRematch::Ready);
        EXPECT_EQ(late.steps.back(), RematchStep::Start) << serverFirst;
        link.DeliverAll();
        EXPECT_EQ(early.steps.back(), RematchStep::Start) << serverFirst;
        EXPECT_TRUE(early.rematch.GameRuns() && late.rematch.GameRuns()) << serverFirst;
        EXPECT_EQ(link.server.firesFirst, true) << "the server lost";
        EXPECT_FALSE(late.rematch.Ready().send) << "no ready while a game runs";
    }
}

} // namespace
} // namespace net
