// What the bytes of a peer on loopback do to a game in the real main
// window: the ends of a game, reads cut anywhere, rules broken, ways of
// leaving, and the boards the end message opens over.
#include "end_message_watch.h"
#include "network_fixture.h"

#include <ostream>

namespace {

using namespace nettest;

// How a peer may end a game that the window wins: each way shows the win
// once and tells the peer of its loss once.
struct WinningEnd {
    const char* name;
    std::vector<Bytes> writes; // after the tenth shot
};

void PrintTo(const WinningEnd& end, std::ostream* out) {
    *out << end.name;
}

class WinningEndTest : public NetworkTest, public testing::WithParamInterface<WinningEnd> {};

TEST_P(WinningEndTest, ShowsTheWinOnceAndTellsThePeerOnce) {
    PeerJoins();
    SinkNineShips();
    Fire(APART[9][0], APART[9][1]);
    for (const Bytes& write : GetParam().writes) {
        Peer().Write(write);
        PumpFor(50ms);
    }
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Over; }));
    EXPECT_EQ(Peer().ReadDue(1), Bytes{GAME_LOST});
    EXPECT_EQ(CountShown("Поздаравляю. Ты выйграл."), 1);
    // An older peer heard one hello and, besides it, only the game's bytes.
    EXPECT_EQ(Peer().Hellos(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, WinningEndTest,
    testing::Values(WinningEnd{"KillAnswered", {{RESULT, CODE_KILL}}},
                    // The loser sends the game-won byte, then its answer
                    // with the tag replaced: 0x7C 0x7F.
                    WinningEnd{"GameWonThenTaggedAnswer", {{GAME_WON}, {GAME_WON, CODE_KILL}}},
                    WinningEnd{"AllInOneRead", {{GAME_WON, GAME_WON, CODE_KILL}}},
                    WinningEnd{"GameWonTwice", {{GAME_WON}, {GAME_WON}}}),
    [](const testing::TestParamInfo<WinningEnd>& param) { return param.param.name; });

// The loss is shown as soon as the last answer has gone, before the winner's
// game-lost byte (which a winner sends only once he has closed his own box);
// that byte and any after it show nothing more.
TEST_F(NetworkTest, TheLoserAnswersTheLastShotAndShowsTheLossAtOnceAndOnce) {
    JoinPeer();
    Bytes answers;
    for (const auto& [row, col] : FLEET_DECKS_AT) {
        Peer().Write({row, col});
        answers = Peer().Read(2);
    }
    EXPECT_EQ(answers, (Bytes{RESULT, CODE_KILL}));
    EXPECT_EQ(Window().OwnField().Board().Kills(), FLEET_SHIPS);
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Over; }));
    EXPECT_EQ(TakeShown(), Strings{"К сожалению ты проиграл. :-(( Твой рейтинг: 0"});
    EXPECT_EQ(Window().EnemyField().Board().State(), BoardState::Idle);
    // No game-won byte: the winner learns of its win from the answer.
    EXPECT_TRUE(Peer().ReadFor(200ms).empty());
    Peer().Write({GAME_LOST});
    PumpFor(50ms);
    Peer().Write({GAME_LOST, GAME_WON});
    PumpFor(100ms);
    EXPECT_EQ(TakeShown(), Strings{});
    EXPECT_TRUE(Peer().ReadFor(100ms).empty());
    EXPECT_EQ(Peer().Hellos(), 1);
}

// However the peer's bytes are cut into reads, each message is taken once;
// a byte that begins no message is dropped.
struct Framing {
    const char* name;
    std::vector<Bytes> writes;
    Strings moves;
};

void PrintTo(const Framing& framing, std::ostream* out) {
    *out << framing.name;
}

class FramingTest : public NetworkTest, public testing::WithParamInterface<Framing> {};

TEST_P(FramingTest, TakesEveryWholeMessageOnce) {
    JoinPeer();
    for (const Bytes& write : GetParam().writes) {
        Peer().Write(write);
        PumpFor(50ms);
    }
    ASSERT_TRUE(PumpUntil([this] { return MoveLines().size() >= GetParam().moves.size(); }));
    PumpFor(100ms);
    EXPECT_EQ(MoveLines(), GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FramingTest,
    testing::Values(
        Framing{"TwoShotsInOneRead", {{0, 0, 9, 9}}, {"СОП:[a1] - ранил", "СОП:[k10] - промах"}},
        Framing{"OneShotInTwoReads", {{9}, {8}}, {"СОП:[k9] - промах"}},
        Framing{"UnknownByteFirst", {{0x55, 9, 9}}, {"СОП:[k10] - промах"}},
        Framing{"ShotOffTheBoard", {{0, 10}, {9, 9}}, {"СОП:[k10] - промах"}},
        Framing{"RowOfTenThenAShot", {{0x0A, 0x05}, {3, 3}}, {"СОП:[d4] - промах"}}),
    [](const testing::TestParamInfo<Framing>& param) { return param.param.name; });

// A peer that breaks the rules changes nothing: the window shows no box, or
// the one box the game's true end calls for, and sends nothing it should not.
struct Lie {
    enum class Step { Fire, Write, Click };
    struct Action {
        Step step;
        Bytes bytes; // the cell (row, column) to fire at or click, or the bytes written
    };
    const char* name;
    std::vector<Action> actions;
    Strings shown;
    Bytes peerReads; // after the shots fired
    int enemyKills;
    bool myTurn;
};

void PrintTo(const Lie& lie, std::ostream* out) {
    *out << lie.name;
}

class LyingPeerTest : public NetworkTest, public testing::WithParamInterface<Lie> {};

TEST_P(LyingPeerTest, ChangesNothingTheRulesDoNotAllow) {
    PeerJoins();
    for (const Lie::Action& action : GetParam().actions) {
        switch (action.step) {
        case Lie::Step::Fire:
            Fire(action.bytes[0], action.bytes[1]);
            break;
        case Lie::Step::Click:
            Window().EnemyField().Board().OnLeftButton({action.bytes[1], action.bytes[0]});
            break;
        case Lie::Step::Write:
            Peer().Write(action.bytes);
            PumpFor(30ms);
            break;
        }
    }
    EXPECT_EQ(Peer().ReadDue(GetParam().peerReads.size()), GetParam().peerReads);
    EXPECT_EQ(TakeShown(), GetParam().shown);
    EXPECT_EQ(Window().EnemyField().Board().Kills(), GetParam().enemyKills);
    EXPECT_EQ(Window().Controller().IsMyTurn(), GetParam().myTurn);
    EXPECT_TRUE(Window().Network().HasGameSocket());
}

using Step = Lie::Step;
const Lie::Action KILL{Step::Write, {RESULT, CODE_KILL}};
const Strings LOSS{"К сожалению ты проиграл. :-(( Твой рейтинг: 0"};
const Strings WIN{"Поздаравляю. Ты выйграл. :-))) Твой рейтинг: 0"};

INSTANTIATE_TEST_SUITE_P(
    Sequences, LyingPeerTest,
    testing::Values(
        Lie{"TenKillsForOneShot",
            {{Step::Fire, {0, 0}}, KILL, KILL, KILL, KILL, KILL, KILL, KILL, KILL, KILL, KILL},
            {},
            {},
            1,
            true},
        Lie{"GameLostThenTenKills",
            {{Step::Fire, {0, 0}},
             {Step::Write, {GAME_LOST}},
             KILL,
             KILL,
             KILL,
             KILL,
             KILL,
             KILL,
             KILL,
             KILL,
             KILL,
             KILL},
            LOSS,
            {},
            0,
            true},
        Lie{"ASecondAnswerToOneShot",
            {{Step::Fire, {0, 0}},
             {Step::Write, {RESULT, CODE_WOUND}},
             {Step::Write, {RESULT, CODE_MISS}}},
            {},
            {},
            0,
            true},
        Lie{"AShotOutOfTurn", {{Step::Write, {5, 5}}}, {}, {}, 0, true},
        Lie{"ClicksAndShotsAfterTheWin",
            {{Step::Write, {GAME_WON}}, {Step::Click, {5, 5}}, {Step::Write, {9, 9}}},
            WIN,
            {GAME_LOST},
            0,
            true},
        Lie{"RowTwoHundredBeforeAMiss",
            {{Step::Fire, {0, 0}}, {Step::Write, {0xC8, 0x01}}, {Step::Write, {RESULT, CODE_MISS}}},
            {},
            {},
            0,
            false}),
    [](const testing::TestParamInfo<Lie>& param) { return param.param.name; });

// However the peer goes, the window says so once and plays on its own.
enum class PeerLeaves { DisconnectByte, Close, Reset };

void PrintTo(PeerLeaves way, std::ostream* out) {
    *out << (way == PeerLeaves::DisconnectByte ? "DisconnectByte"
             : way == PeerLeaves::Close        ? "Close"
                                               : "Reset");
}

class PeerLeavesTest : public NetworkTest, public testing::WithParamInterface<PeerLeaves> {};

TEST_P(PeerLeavesTest, EndsTheConnection) {
    PeerJoins();
    switch (GetParam()) {
    case PeerLeaves::DisconnectByte:
        Peer().Write({DISCONNECT});
        break;
    case PeerLeaves::Close:
        Peer().Close();
        break;
    case PeerLeaves::Reset:
        Peer().Reset();
        break;
    }
    ASSERT_TRUE(PumpUntil([this] { return !Window().Network().HasGameSocket(); }));
    PumpFor(100ms);
    EXPECT_EQ(TakeShown(), Strings{CONNECTION_LOST});
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Over);
    EXPECT_FALSE(Window().Network().HasListeningSocket());
    for (const CField* board : {&Window().OwnField(), &Window().EnemyField()}) {
        EXPECT_EQ(board->Board().State(), BoardState::Idle);
    }
    EXPECT_FALSE(Window().Controller().IsWaitingForOpponent());
}

INSTANTIATE_TEST_SUITE_P(Ways, PeerLeavesTest,
                         testing::Values(PeerLeaves::DisconnectByte, PeerLeaves::Close,
                                         PeerLeaves::Reset),
                         [](const testing::TestParamInfo<PeerLeaves>& param) {
                             return testing::PrintToString(param.param);
                         });

// What a peer says just before it leaves still counts, in its order: its
// last shot is logged, its verdict shown, and only then is the connection
// said to be lost, whether the leaving comes in the same read or after it.
struct LastWords {
    const char* name;
    bool peerServes; // and so fires first
    Bytes write;
    bool closeAfter; // the peer closes the stream after the write
    Strings moves;
    Strings shown;
};

void PrintTo(const LastWords& words, std::ostream* out) {
    *out << words.name;
}

class LastWordsTest : public NetworkTest, public testing::WithParamInterface<LastWords> {};

TEST_P(LastWordsTest, CountBeforeTheConnectionIsLost) {
    const LastWords& c = GetParam();
    if (c.peerServes) {
        JoinPeer();
    } else {
        PeerJoins();
    }
    Peer().Write(c.write);
    if (c.closeAfter) {
        Peer().Close();
    }
    ASSERT_TRUE(PumpUntil([this] { return !Window().Network().HasGameSocket(); }));
    PumpFor(100ms);
    EXPECT_EQ(MoveLines(), c.moves);
    EXPECT_EQ(TakeShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Peers, LastWordsTest,
                         testing::Values(LastWords{"AShotAndTheDisconnectByteInOneRead",
                                                   true,
                                                   {9, 9, DISCONNECT},
                                                   false,
                                                   {"СОП:[k10] - промах"},
                                                   {CONNECTION_LOST}},
                                         LastWords{"TheVerdictAndTheDisconnectByteInOneRead",
                                                   false,
                                                   {GAME_LOST, DISCONNECT},
                                                   false,
                                                   {},
                                                   {LOSS[0], CONNECTION_LOST}},
                                         LastWords{"TheVerdictThenTheStreamsEnd",
                                                   false,
                                                   {GAME_LOST},
                                                   true,
                                                   {},
                                                   {LOSS[0], CONNECTION_LOST}}),
                         [](const testing::TestParamInfo<LastWords>& param) {
                             return param.param.name;
                         });

// The end message opens over the final boards on both sides: the winner's
// last sunk ship and counter, the loser's, and an empty status strip each.
class EndMessageTest : public NetworkTest, public testing::WithParamInterface<bool> {};

TEST_P(EndMessageTest, OpensOverTheFinalBoards) {
    const bool serverWins = GetParam();
    if (serverWins) {
        PeerJoins();
    } else {
        JoinPeer();
    }
    testsupport::EndMessageWatch watch(Window());
    if (serverWins) {
        SinkNineShips();
        Fire(APART[9][0], APART[9][1]);
        Peer().Write({RESULT, CODE_KILL});
    } else {
        for (const auto& [row, col] : FLEET_DECKS_AT) {
            Peer().Write({row, col});
            Peer().Read(2);
        }
        Peer().Write({GAME_LOST});
    }
    ASSERT_TRUE(PumpUntil([&watch] { return !watch.TakeEndMessages().empty(); }));
    EXPECT_EQ(watch.StaleWindows(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Sides, EndMessageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& side) {
                             return side.param ? "WinningServer" : "LosingClient";
                         });

} // namespace
