/*
 * Checks when a CAgreement lets optional messages through, both those received and those to be
 * sent. The table cases encode a peer's traffic with Sent and Join and push it through a Receiver,
 * which frames it, decodes it and then asks the agreement. Agreement takes two events, this side's
 * TakeHello and the arrival of the peer's hello, so the cases vary them separately. The later
 * tests cover sending: one hello at most, and no other extension frame to a peer that has not
 * answered.
 */
#include "agreement.h"
#include "wire.h"

#include <gtest/gtest.h>

#include <vector>

namespace net {
namespace {

// The two hellos differ only in name, so a comparison fails if the agreement reports its own hello
// where the peer's belongs.
const Hello OWN{PEER_VERSION, PEER_FEATURES, "Own"};
const Hello PEER{PEER_VERSION, PEER_FEATURES, "Peer"};

// Laying the parts end to end puts them in a single read, so the framer has to find the boundaries
// itself.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

Bytes Sent(const PeerMessage& message) {
    return EncodePeerMessage(message);
}

Bytes Sent(const WireMessage& message) {
    // View is called twice, so both calls must look at the same storage, which the message has to
    // keep alive.
    return Bytes(message.View().begin(), message.View().end());
}

// One side's receiving end: the framer, the decoder and the agreement, as a
// connection runs them; what it acts on, in order.
struct Receiver {
    CAgreement agreement{OWN};
    // Keeps its state between calls to Read, so a frame may start in one read and end in another.
    WireFramer framer;
    std::vector<PeerMessage> acted;
    std::vector<WireMessage> game;

    void Read(const Bytes& bytes) {
        for (const WireUnit& unit : framer.Feed(bytes)) {
            if (const auto* frame = std::get_if<ExtensionFrame>(&unit)) {
                if (const auto message = DecodePeerMessage(*frame)) {
                    // A frame passes two gates: it must decode, and the agreement must take it.
                    // One that fails either leaves no trace in acted.
                    if (auto taken = agreement.Receive(*message)) {
                        acted.push_back(*taken);
                    }
                }
            } else {
                // Game messages never reach the agreement, so they count with or without a hello.
                game.push_back(std::get<WireMessage>(unit));
            }
        }
    }
};

TEST(Agreement, ComesOfBothHellosAndCoversWhatBothSpeak) {
    // Lacks the talk bit, so a line is refused in both directions while an offer still passes,
    // although this side speaks both.
    const Hello rematchOnly{PEER_VERSION, FEATURE_REMATCH, "Old friend"};
    // A copy whose other game began at the accept, before this side's fleet stood.
    const Hello firstRematch{PEER_VERSION, 0x01 | FEATURE_TALK, "Early friend"};
    const struct {
        const char* what;
        bool ownHelloSent;
        Bytes peerSends;
        // With the hello late, "early" is dropped and not kept for later, so only PEER and "in
        // time" remain.
        std::vector<PeerMessage> acted;
        bool agreed;
        bool talks;
        bool rematches;
    } cases[] = {
        {"both new", true, Sent(PEER), {PEER}, true, true, true},
        {"a peer that sends only the game's bytes",
         true,
         Join({Sent(EncodeShot(1, 2)), Sent(EncodeResult(ShotOutcome::Miss))}),
         {},
         false,
         false,
         false},
        {"the peer's hello before this side's", false, Sent(PEER), {PEER}, false, false, false},
        {"a line before the hello, the hello late, then a line",
         true,
         Join({Sent(TalkLine{"early"}), Sent(PEER), Sent(TalkLine{"in time"})}),
         {PEER, TalkLine{"in time"}},
         true,
         true,
         true},
        {"a hello twice: the first one counts",
         true,
         Join({Sent(PEER), Sent(Hello{PEER_VERSION, 0, "Impostor"}), Sent(RematchAccept{1})}),
         {PEER, RematchAccept{1}},
         true,
         true,
         true},
        {"a peer that speaks less",
         true,
         Join({Sent(rematchOnly), Sent(TalkLine{"not spoken"}), Sent(RematchOffer{1})}),
         {rematchOnly, RematchOffer{1}},
         true,
         false,
         true},
        {"a peer whose other game begins at the accept",
         true,
         Join({Sent(firstRematch), Sent(RematchOffer{1}), Sent(TalkLine{"spoken"})}),
         {firstRematch, TalkLine{"spoken"}},
         true,
         true,
         false},
        {"garbage after the hello",
         true,
         Join({Sent(PEER),
               {WIRE_EXTENSION, 'T', '/', '/'},           // too long a body
               {WIRE_EXTENSION, 'Q', 'A', 'C', 'A', 'Q'}, // an unknown kind
               {WIRE_EXTENSION, 'T', 'A', 'B', 'A'},      // a body no payload gives
               {WIRE_EXTENSION, 'A', 'A', 'E', 'A'},      // cut short by a shot
               Sent(EncodeShot(3, 4)),
               {0xFF, 0x41, 0x00},
               Sent(TalkLine{"still here"})}),
         {PEER, TalkLine{"still here"}},
         true,
         true,
         true},
    };
    for (const auto& c : cases) {
        Receiver side;
        // This has to come before Read: when the peer's hello arrives first and this side's is
        // never taken, the hello is acted on but nothing is agreed.
        if (c.ownHelloSent) {
            ASSERT_TRUE(side.agreement.TakeHello());
        }
        side.Read(c.peerSends);
        EXPECT_EQ(side.acted, c.acted) << c.what;
        EXPECT_EQ(side.agreement.Agreed(), c.agreed) << c.what;
        EXPECT_EQ(side.agreement.Speaks(FEATURE_TALK), c.talks) << c.what;
        EXPECT_EQ(side.agreement.Speaks(FEATURE_REMATCH), c.rematches) << c.what;
        // Sending follows the same rule as receiving: Encode gives no frame for a feature that is
        // not spoken.
        EXPECT_EQ(side.agreement.Encode(TalkLine{"hi"}).has_value(), c.talks) << c.what;
        EXPECT_EQ(side.agreement.Encode(RematchOffer{1}).has_value(), c.rematches) << c.what;
    }
}

TEST(Agreement, GarbageAfterTheHelloKeepsTheGameMessagesAmongIt) {
    Receiver side;
    side.agreement.TakeHello();
    // The accept announces four body characters but gets one before byte 3 breaks it, so 3 4 is
    // read as a shot and 0x88 0x7E as a wound. The lone tag and T at the end are broken in turn by
    // the first byte of the win message.
    side.Read(Join({Sent(PEER),
                    {WIRE_EXTENSION, 'A', 'A', 'E', 'A', 3, 4, 0x88, 0x7E, WIRE_EXTENSION, 'T'},
                    Sent(EncodeGameWon())}));
    const std::vector<WireMessage> expected{EncodeShot(3, 4), EncodeResult(ShotOutcome::Wound),
                                            EncodeGameWon()};
    EXPECT_EQ(side.game, expected);
}

// What an older program, which never says hello, receives of this side
// beyond the game's messages: the one hello.
TEST(Agreement, GivesAPeerThatNeverAnswersOneHelloAndNothingMore) {
    CAgreement agreement(OWN);
    std::vector<Bytes> written;
    // Only the first of the three calls may yield a hello.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (auto hello = agreement.TakeHello()) {
            written.push_back(*hello);
        }
    }
    const PeerMessage attempts[] = {TalkLine{"anyone?"},
                                    RematchOffer{1},
                                    RematchAccept{1},
                                    RematchDecline{1},
                                    RematchWithdraw{1},
                                    RematchReady{1},
                                    OWN};
    // Receive was never called, so nothing is agreed and Encode must refuse each kind, including a
    // second hello offered as an ordinary message.
    for (const PeerMessage& message : attempts) {
        if (auto frame = agreement.Encode(message)) {
            written.push_back(*frame);
        }
    }
    EXPECT_EQ(written, std::vector<Bytes>{Sent(OWN)});
}

// Once agreed, the hello still goes only once.
TEST(Agreement, NeverSendsASecondHello) {
    CAgreement agreement(OWN);
    agreement.TakeHello();
    agreement.Receive(PEER);
    // Stops here if nothing was agreed, since Encode would then refuse the hello for that reason
    // and the checks below would prove nothing.
    ASSERT_TRUE(agreement.Agreed());
    EXPECT_EQ(agreement.TakeHello(), std::nullopt);
    EXPECT_EQ(agreement.Encode(OWN), std::nullopt);
    EXPECT_EQ(agreement.PeerHello(), PEER);
}

} // namespace
} // namespace net
