// The network layer inside the real main window, on 127.0.0.1 with ports of
// its own, against a peer that writes and reads the game connection's bytes
// itself: what the player sees, and every byte the peer gets.
#include "tests/net/loopback_peer.h"
#include "tests/net/network_dialog_ids.h"
#include "tests/support/end_message_watch.h"
#include "tests/support/heartbeat.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/quit_while_open.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace {

using namespace nettest;
using Strings = std::vector<std::string>;

constexpr std::uint8_t RESULT = 0x88;
constexpr std::uint8_t GAME_LOST = 0x7B;
constexpr std::uint8_t GAME_WON = 0x7C;
constexpr std::uint8_t DISCONNECT = 0x7D;

const std::string JOINED = "Присоединился игрок!";
const std::string CAN_PLAY = "Можно начать играть";
const std::string CONNECTION_LOST = "Соединение разорвано";
const std::string END_QUESTION = "Желаете прервать соединение?";

// The decks of the fleet that PlaceFleetByHand places, by (row, column).
constexpr std::uint8_t FLEET_DECKS_AT[20][2] = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 5}, {2, 6}, {2, 7},
    {4, 0}, {4, 1}, {4, 4}, {4, 5}, {4, 8}, {4, 9}, {6, 0}, {6, 2}, {6, 4}, {6, 6}};

// Ten cells of the enemy board, none next to another, by (row, column).
constexpr int APART[10][2] = {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8},
                              {2, 0}, {2, 2}, {2, 4}, {2, 6}, {2, 8}};

class NetworkTest : public MainWindowFixture {
protected:
    NetworkConfig Network() const override { return m_config; }

    void SetUp() override {
        MainWindowFixture::SetUp();
        PlaceFleetByHand();
        m_peer.emplace(m_config.discoveryPort, m_config.gamePort);
    }

    CKelvoraDlg& Window() { return *m_dialog; }
    CNetworkDlg& Dialog() { return m_dialog->NetworkDialog(); }
    LoopbackPeer& Peer() { return *m_peer; }

    void Press(int button) { Dialog().Button(button)->click(); }
    void Type(const char* typed) { Dialog().Edit(ID_ADDRESS)->setText(QString::fromUtf8(typed)); }

    // The window serves and the peer joins it: the window shoots first.
    void PeerJoins() {
        Press(ID_CREATE);
        ASSERT_TRUE(Window().Controller().IsWaitingForOpponent());
        ASSERT_TRUE(Peer().Join());
        ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GAME_NETWORK; }));
        TakeShown();
    }

    // The window connects to the peer at the typed address.
    void JoinPeer() {
        Peer().Serve();
        Press(ID_MANUAL);
        Type("127.0.0.1");
        Press(ID_ADDRESS_YES);
        ASSERT_TRUE(Peer().Accept());
        TakeShown();
    }

    // A click on the enemy board's cell; the peer reads the shot.
    void Fire(int row, int col) {
        Window().EnemyField().Board().OnLeftButton(col * CELL_PIXELS + 10, row * CELL_PIXELS + 10);
        ASSERT_EQ(Peer().Read(2),
                  (Bytes{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}));
    }

    // Nine of the enemy's ten ships are sunk, one shot each.
    void SinkNineShips() {
        for (int i = 0; i < 9; ++i) {
            Fire(APART[i][0], APART[i][1]);
            Peer().Write({RESULT, NET_KILL});
            ASSERT_TRUE(PumpUntil([&] { return Window().EnemyField().Board().Kills() == i + 1; }));
        }
    }

    // Every box shown since the last call whose text begins with prefix.
    int CountShown(const std::string& prefix) {
        int count = 0;
        for (const std::string& text : TakeShown()) {
            count += text.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

    NetworkConfig m_config{FreePort(), FreePort(), FreePort(), platform::GROUP_ALL_HOSTS,
                           platform::ADDRESS_LOOPBACK};
    std::optional<LoopbackPeer> m_peer;
};

TEST_F(NetworkTest, ServerTakesAKnockedPlayerAndShootsFirst) {
    Window().OnMenuCommand(MENU_NETWORK);
    ASSERT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().windowTitle().toStdString(), "Сетевая игра. IP компа: 127.0.0.1");
    Press(ID_CREATE);
    EXPECT_EQ(Window().Controller().Mode(), GAME_OVER);
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());

    ASSERT_TRUE(Peer().Join());
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GAME_NETWORK; }));
    EXPECT_EQ(TakeShown(), Strings{JOINED});
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Window().Controller().IsMyTurn());
    EXPECT_TRUE(Window().OwnField().Board().IsNetworkGame());
    EXPECT_EQ(Window().EnemyField().Board().State(), BOARD_AIMING);
    EXPECT_EQ(Window().StatusText().toStdString(), "Ваш ход");

    // A wound keeps the turn; a miss passes it, and the peer's miss brings it back.
    Fire(0, 0);
    Peer().Write({RESULT, NET_WOUND});
    ASSERT_TRUE(
        PumpUntil([this] { return Window().EnemyField().Board().State() == BOARD_AIMING; }));
    Fire(9, 9);
    Peer().Write({RESULT, NET_MISS});
    ASSERT_TRUE(PumpUntil([this] { return !Window().Controller().IsMyTurn(); }));
    EXPECT_EQ(Window().StatusText().toStdString(), "Ход cоперника");
    Peer().Write({9, 9});
    EXPECT_EQ(Peer().Read(2), (Bytes{RESULT, NET_MISS}));
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().IsMyTurn(); }));
    EXPECT_EQ(Window().EnemyField().Board().State(), BOARD_AIMING);
    EXPECT_EQ(MoveLines(), (Strings{"ВЫ:[a1] - ранил", "ВЫ:[k10] - промах", "СОП:[k10] - промах"}));
}

TEST_F(NetworkTest, ClientConnectsToATypedAddressAndWaits) {
    Peer().Serve();
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    platform::Sender from;
    EXPECT_EQ(Peer().TakeKnock(from), Bytes{0x7C});
    EXPECT_EQ(from.port, m_config.knockPort);
    ASSERT_TRUE(Peer().Accept());
    EXPECT_EQ(TakeShown(), Strings{CAN_PLAY});
    EXPECT_EQ(Window().Controller().Mode(), GAME_NETWORK);
    EXPECT_FALSE(Window().Controller().IsMyTurn());
    EXPECT_EQ(Window().EnemyField().Board().State(), BOARD_IDLE);

    Peer().Write({0, 0});
    EXPECT_EQ(Peer().Read(2), (Bytes{RESULT, NET_WOUND}));
}

// A knock may be lost on the way; once the connection waits in the server's
// backlog, the knocks that follow it let the server accept it.
TEST_F(NetworkTest, TheKnockIsRepeatedOnceTheConnectionWaits) {
    JoinPeer();
    platform::Sender from;
    for (int knock = 0; knock < 3; ++knock) {
        EXPECT_EQ(Peer().TakeKnock(from), Bytes{0x7C}) << "knock " << knock;
    }
}

// A person takes a moment to close "Можно начать играть", and the server's
// first shot may come meanwhile: it must land on the new game's fleet.
TEST_F(NetworkTest, AShotDuringTheClientsFirstBoxLandsOnTheNewGame) {
    Peer().Serve();
    platform::SetMessageBoxHandler([this](const QString& text, int) {
        if (text.toStdString() == CAN_PLAY) {
            Peer().Accept();
            Peer().Write({0, 0});
            PumpFor(300ms);
        }
        return platform::IDOK;
    });
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    EXPECT_EQ(Peer().Read(2), (Bytes{RESULT, NET_WOUND}));
    ASSERT_TRUE(PumpUntil([this] { return Window().OwnField().Board().Cell(0, 0) == CELL_HIT; }));
    EXPECT_EQ(Window().OwnField().Board().Hits(), 1);
}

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
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GAME_OVER; }));
    EXPECT_EQ(Peer().ReadFor(300ms), Bytes{GAME_LOST});
    EXPECT_EQ(CountShown("Поздаравляю. Ты выйграл."), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, WinningEndTest,
    testing::Values(WinningEnd{"KillAnswered", {{RESULT, NET_KILL}}},
                    // The loser sends the game-won byte, then its answer
                    // with the tag replaced: 0x7C 0x7F.
                    WinningEnd{"GameWonThenTaggedAnswer", {{GAME_WON}, {GAME_WON, NET_KILL}}},
                    WinningEnd{"AllInOneRead", {{GAME_WON, GAME_WON, NET_KILL}}},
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
    EXPECT_EQ(answers, (Bytes{RESULT, NET_KILL}));
    EXPECT_EQ(Window().OwnField().Board().Kills(), FLEET_SHIPS);
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GAME_OVER; }));
    EXPECT_EQ(TakeShown(), Strings{"К сожалению ты проиграл. :-(( Твой рейтинг: 0"});
    EXPECT_EQ(Window().EnemyField().Board().State(), BOARD_IDLE);
    // No game-won byte: the winner learns of its win from the answer.
    EXPECT_TRUE(Peer().ReadFor(200ms).empty());
    Peer().Write({GAME_LOST});
    PumpFor(50ms);
    Peer().Write({GAME_LOST, GAME_WON});
    PumpFor(100ms);
    EXPECT_EQ(TakeShown(), Strings{});
    EXPECT_TRUE(Peer().ReadFor(100ms).empty());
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
    ASSERT_TRUE(PumpUntil([this] { return MoveLines().size() >= GetParam().moves.size(); }, 2s));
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
            Window().EnemyField().Board().OnLeftButton(action.bytes[1] * CELL_PIXELS + 10,
                                                       action.bytes[0] * CELL_PIXELS + 10);
            break;
        case Lie::Step::Write:
            Peer().Write(action.bytes);
            PumpFor(30ms);
            break;
        }
    }
    EXPECT_EQ(Peer().ReadFor(300ms), GetParam().peerReads);
    EXPECT_EQ(TakeShown(), GetParam().shown);
    EXPECT_EQ(Window().EnemyField().Board().Kills(), GetParam().enemyKills);
    EXPECT_EQ(Window().Controller().IsMyTurn(), GetParam().myTurn);
    EXPECT_TRUE(Window().Network().HasGameSocket());
}

using Step = Lie::Step;
const Lie::Action KILL{Step::Write, {RESULT, NET_KILL}};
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
             {Step::Write, {RESULT, NET_WOUND}},
             {Step::Write, {RESULT, NET_MISS}}},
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
            {{Step::Fire, {0, 0}}, {Step::Write, {0xC8, 0x01}}, {Step::Write, {RESULT, NET_MISS}}},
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
    EXPECT_EQ(Window().Controller().Mode(), GAME_OVER);
    EXPECT_FALSE(Window().Network().HasListeningSocket());
    for (const CField* board : {&Window().OwnField(), &Window().EnemyField()}) {
        EXPECT_FALSE(board->Board().IsNetworkGame());
        EXPECT_EQ(board->Board().State(), BOARD_IDLE);
    }
    EXPECT_FALSE(Window().Controller().IsWaitingForOpponent());
}

INSTANTIATE_TEST_SUITE_P(Ways, PeerLeavesTest,
                         testing::Values(PeerLeaves::DisconnectByte, PeerLeaves::Close,
                                         PeerLeaves::Reset),
                         [](const testing::TestParamInfo<PeerLeaves>& param) {
                             return testing::PrintToString(param.param);
                         });

TEST_F(NetworkTest, LeavingSendsTheDisconnectByteAndShowsNothingMore) {
    PeerJoins();
    Answer(platform::IDYES);
    Window().OnMenuCommand(MENU_SHIPS);
    EXPECT_EQ(Peer().Read(2), Bytes{DISCONNECT});
    EXPECT_TRUE(Peer().Ended());
    PumpFor(200ms);
    EXPECT_EQ(TakeShown(), Strings{END_QUESTION});
    EXPECT_EQ(Window().Controller().Mode(), GAME_PLACING);
}

// The connection this side closed waits out its time on the game port.
TEST_F(NetworkTest, ServingAgainRightAfterLeavingAGame) {
    PeerJoins();
    Answer(platform::IDYES);
    Window().OnMenuCommand(MENU_SHIPS);
    ASSERT_TRUE(Peer().Ended());
    Peer().Close();
    PlaceFleetByHand();
    PumpFor(100ms);
    TakeShown();
    Press(ID_CREATE);
    EXPECT_EQ(TakeShown(), Strings{});
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
}

TEST_F(NetworkTest, DecliningTheQuestionKeepsTheConnection) {
    PeerJoins();
    Answer(platform::IDNO);
    Press(ID_CREATE);
    EXPECT_EQ(TakeShown(), Strings{END_QUESTION});
    EXPECT_TRUE(Peer().ReadFor(200ms).empty());
    EXPECT_EQ(Window().Controller().Mode(), GAME_NETWORK);
    Fire(9, 9);
}

TEST_F(NetworkTest, AStrayKnockLeavesTheServerServing) {
    Press(ID_CREATE);
    Peer().Knock();
    PumpFor(800ms);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    ASSERT_TRUE(Peer().Join());
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GAME_NETWORK; }));
    EXPECT_EQ(TakeShown(), Strings{JOINED});
}

// A joined player's connection that is never accepted: a second client.
TEST_F(NetworkTest, APlayingServerAcceptsNoSecondPlayer) {
    PeerJoins();
    LoopbackPeer second(m_config.discoveryPort, m_config.gamePort);
    second.Join();
    PumpFor(800ms);
    EXPECT_TRUE(TakeShown().empty());
    Fire(9, 9);
}

// The window's user-interface thread never waits for a peer: it beats on
// through floods, with a generous bound for a loaded machine.
constexpr auto LONGEST_STALL = 100ms;

TEST_F(NetworkTest, AShotFloodFromAPeerThatNeverReadsStallsNothing) {
    Peer().HoldLittleUnread();
    JoinPeer();
    Heartbeat heartbeat;
    std::atomic<bool> written{false};
    std::thread flood([this, &written] {
        Bytes shots;
        for (int i = 0; i < 20000; ++i) {
            shots.push_back(static_cast<std::uint8_t>(i % 100 / 10));
            shots.push_back(static_cast<std::uint8_t>(i % 10));
        }
        Peer().Write(shots);
        written = true;
    });
    EXPECT_TRUE(PumpUntil([&written] { return written.load(); }));
    PumpFor(1s);
    flood.join();
    EXPECT_LT(heartbeat.LongestStall(), LONGEST_STALL);
    // The peer's turn ended with its first miss; the shots after it were dropped.
    EXPECT_EQ(MoveLines().size(), 5u);
    EXPECT_TRUE(Window().Controller().IsMyTurn());
    EXPECT_TRUE(Window().Network().HasGameSocket());
}

TEST_F(NetworkTest, AKnockFloodStallsNothingAndAPlayerStillJoins) {
    Press(ID_CREATE);
    Heartbeat heartbeat;
    std::atomic<bool> knocked{false};
    std::thread knocks([this, &knocked] {
        for (int i = 0; i < 1000; ++i) {
            Peer().Knock();
            std::this_thread::sleep_for(1ms);
        }
        knocked = true;
    });
    PumpFor(500ms);
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    ASSERT_TRUE(Peer().Join());
    EXPECT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GAME_NETWORK; }));
    EXPECT_TRUE(PumpUntil([&knocked] { return knocked.load(); }));
    knocks.join();
    EXPECT_LT(heartbeat.LongestStall(), LONGEST_STALL);
    EXPECT_EQ(TakeShown(), Strings{JOINED});
}

TEST_F(NetworkTest, ConnectingWhereNobodyServesFailsAfterRetrying) {
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    EXPECT_EQ(TakeShown(), Strings{"Невозможно соединиться с сервером: сервер отказал"});
    EXPECT_FALSE(Window().Network().HasGameSocket());
    EXPECT_EQ(Window().Controller().Mode(), GAME_PLACING);
}

// Escape runs "Создать"; "Выход" only hides; the face chosen last stays.
TEST_F(NetworkTest, DialogKeepsItsFaceAndEscapeCreates) {
    Window().OnMenuCommand(MENU_NETWORK);
    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    Press(ID_MANUAL);
    Press(ID_EXIT);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    Window().OnMenuCommand(MENU_NETWORK);
    EXPECT_TRUE(Dialog().Control(ID_ADDRESS)->isVisible());
    EXPECT_FALSE(Dialog().Control(ID_SERVER_LIST)->isVisible());
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(NetworkTest, DialogButtonsThatNeedMoreSayWhat) {
    Press(ID_CONNECT);
    EXPECT_EQ(TakeShown(), Strings{"Нету доступных серверов"});
    Press(ID_MANUAL);
    Press(ID_ADDRESS_YES);
    EXPECT_EQ(TakeShown(), Strings{"Введите IP адресс"});
}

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
        Peer().Write({RESULT, NET_KILL});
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

// A logout while the question is open: the question is answered as No, then
// the usual shutdown tells the peer.
TEST_F(NetworkTest, ASignalDuringAQuestionStillTellsThePeer) {
    PeerJoins();
    platform::SetMessageBoxHandler(nullptr); // a real question, answered by nobody
    const testsupport::QuitRun run = testsupport::QuitWhileOpen(
        Window(), SIGTERM, [this] { Window().OnMenuCommand(MENU_SHIPS); },
        [] { return QApplication::activeModalWidget() != nullptr; });
    EXPECT_TRUE(run.raised);
    EXPECT_FALSE(run.stuck) << "the game stayed until the question was answered";
    EXPECT_EQ(Window().Controller().Mode(), GAME_NETWORK) << "answered Yes: placing began";
    EXPECT_EQ(Peer().Read(1), Bytes{DISCONNECT});
    EXPECT_TRUE(Peer().Ended());
}

// The receive thread's own box ("Соединение разорвано") is open, its thread
// waiting for the answer, when the session ends.
TEST_F(NetworkTest, ASignalDuringAWorkersBoxEndsEveryThread) {
    PeerJoins();
    platform::SetMessageBoxHandler(nullptr);
    const testsupport::QuitRun run = testsupport::QuitWhileOpen(
        Window(), SIGHUP, [this] { Peer().Write({DISCONNECT}); },
        [] { return QApplication::activeModalWidget() != nullptr; });
    EXPECT_TRUE(run.raised);
    EXPECT_FALSE(run.stuck) << "the game stayed until the box was closed";
    EXPECT_TRUE(Window().IsDestroyed());
    EXPECT_FALSE(Window().Network().HasGameSocket());
}

// Closing the program while a worker waits for the user-interface thread,
// or while a worker's box is open, ends every thread.
TEST_F(NetworkTest, ClosingWhileTheReceiveThreadWaitsSendsTheDisconnectByte) {
    PeerJoins();
    Peer().Write({9, 9});
    // Without the event loop, the receive thread waits with the shot.
    std::this_thread::sleep_for(100ms);
    Window().DestroyWindow();
    EXPECT_EQ(Peer().Read(1), Bytes{DISCONNECT});
    EXPECT_TRUE(Peer().Ended());
}

TEST_F(NetworkTest, ClosingFromTheConnectionLostBoxEndsTheReceiveThread) {
    PeerJoins();
    platform::SetMessageBoxHandler([this](const QString&, int) {
        Window().DestroyWindow();
        return platform::IDOK;
    });
    Peer().Write({DISCONNECT});
    ASSERT_TRUE(PumpUntil([this] { return !Window().Network().HasGameSocket(); }));
    EXPECT_TRUE(Window().IsDestroyed());
}

// Another program holds the discovery port and does not share it.
class DiscoveryPortTakenTest : public NetworkTest {
protected:
    DiscoveryPortTakenTest() : m_holder(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_config.discoveryPort);
        bind(m_holder.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    platform::Socket m_holder;
};

TEST_F(DiscoveryPortTakenTest, TheGameStartsAndNetworkOperationsFail) {
    Press(ID_CREATE);
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    EXPECT_EQ(TakeShown(),
              (Strings{"Невозможно создать сервер", "Невозможно соединиться с сервером"}));
    EXPECT_FALSE(Window().Network().HasListeningSocket());
    Answer(platform::IDYES);
    Window().OnMenuCommand(MENU_SINGLE);
    EXPECT_EQ(Window().Controller().Mode(), GAME_VS_COMPUTER);
}

} // namespace
