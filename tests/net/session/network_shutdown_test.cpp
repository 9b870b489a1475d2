// The real main window's network layer under floods from a peer on
// loopback, and when the session or the player ends the program while a
// worker waits for the user-interface thread or a box of the game is open.
#include "heartbeat.h"
#include "network_fixture.h"
#include "quit_while_open.h"
#include "ui_answers.h"

#include <QApplication>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace nettest;

// The window's user-interface thread never waits for a peer: halfway
// through a flood, with the rest of it still to come, a call posted to the
// window runs. How long the window was kept from beating is printed, for
// notes only: a loaded machine says nothing of the window by it.
void PrintLongestStall(const Heartbeat& heartbeat) {
    std::cout << "longest stall: " << heartbeat.LongestStall().count() << " ms\n";
}

TEST_F(NetworkTest, AShotFloodFromAPeerThatNeverReadsStallsNothing) {
    Peer().HoldLittleUnread();
    JoinPeer();
    Heartbeat heartbeat;
    std::atomic<bool> written{false};
    std::atomic<bool> answeredMidFlood{false};
    std::thread flood([this, &written, &answeredMidFlood] {
        Bytes shots;
        for (int i = 0; i < 10000; ++i) {
            shots.push_back(static_cast<std::uint8_t>(i % 100 / 10));
            shots.push_back(static_cast<std::uint8_t>(i % 10));
        }
        Peer().Write(shots);
        answeredMidFlood = testsupport::UiAnswers(Window());
        Peer().Write(shots);
        written = true;
    });
    EXPECT_TRUE(PumpUntil([&written] { return written.load(); }, 120s));
    PumpFor(1s);
    flood.join();
    EXPECT_TRUE(answeredMidFlood) << "the window stopped answering during the flood";
    PrintLongestStall(heartbeat);
    // The peer's turn ended with its first miss; the shots after it were dropped.
    EXPECT_EQ(MoveLines().size(), 5u);
    EXPECT_TRUE(Window().Controller().IsMyTurn());
    EXPECT_TRUE(Window().Network().HasGameSocket());
}

TEST_F(NetworkTest, AKnockFloodStallsNothingAndAPlayerStillJoins) {
    Press(ID_CREATE);
    Heartbeat heartbeat;
    std::atomic<bool> knocked{false};
    std::atomic<bool> answeredMidFlood{false};
    std::thread knocks([this, &knocked, &answeredMidFlood] {
        for (int i = 0; i < 1000; ++i) {
            Peer().Knock();
            std::this_thread::sleep_for(1ms);
            if (i == 500) {
                answeredMidFlood = testsupport::UiAnswers(Window());
            }
        }
        knocked = true;
    });
    PumpFor(500ms);
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    ASSERT_TRUE(Peer().Join());
    EXPECT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Network; }));
    // A thousand pauses of a millisecond last as long as the scheduler makes
    // them: on a loaded machine longer than a wait for the game is allowed.
    EXPECT_TRUE(PumpUntil([&knocked] { return knocked.load(); }, 60s));
    knocks.join();
    EXPECT_TRUE(answeredMidFlood) << "the window stopped answering during the knocks";
    PrintLongestStall(heartbeat);
    EXPECT_EQ(TakeShown(), Strings{JOINED});
}

// A logout while the question is open: the question is answered as No, then
// the usual shutdown tells the peer.
TEST_F(NetworkTest, ASignalDuringAQuestionStillTellsThePeer) {
    PeerJoins();
    platform::SetMessageBoxHandler(nullptr); // a real question, answered by nobody
    const testsupport::QuitRun run = testsupport::QuitWhileOpen(
        Window(), SIGTERM, [this] { Window().OnMenuCommand(MenuCommand::Ships); },
        [] { return QApplication::activeModalWidget() != nullptr; });
    EXPECT_TRUE(run.raised);
    EXPECT_FALSE(run.stuck) << "the game stayed until the question was answered";
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Network) << "answered Yes: placing began";
    EXPECT_EQ(Peer().Read(1), Bytes{DISCONNECT});
    EXPECT_TRUE(Peer().Ended());
}

// The box of the lost connection ("Соединение разорвано"), raised once the
// receive thread has gone on, is open when the session ends.
TEST_F(NetworkTest, ASignalDuringTheConnectionLostBoxEndsEveryThread) {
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
// or from the box of the lost connection, ends every thread.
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
    platform::SetMessageBoxHandler([this](const QString&, QMessageBox::StandardButtons) {
        Window().DestroyWindow();
        return QMessageBox::Ok;
    });
    Peer().Write({DISCONNECT});
    // The socket goes as the loss is read; the box is raised after it.
    ASSERT_TRUE(PumpUntil([this] { return Window().IsDestroyed(); }));
    EXPECT_FALSE(Window().Network().HasGameSocket());
}

} // namespace
