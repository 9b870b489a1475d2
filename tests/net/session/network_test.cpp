// The network layer inside the real main window against a peer on
// loopback: serving, connecting, knocking, leaving, and the dialog.
#include "network_fixture.h"

#include <QTest>

namespace {

using namespace nettest;

TEST_F(NetworkTest, ServerTakesAKnockedPlayerAndShootsFirst) {
    Window().OnMenuCommand(MenuCommand::Network);
    ASSERT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().windowTitle().toStdString(), "Сетевая игра. IP компа: 127.0.0.1");
    EXPECT_EQ(Dialog().Edit(ID_HOST_ADDRESS)->text().toStdString(), "127.0.0.1")
        << "the address whole, where it can be copied";
    EXPECT_TRUE(Dialog().Edit(ID_HOST_ADDRESS)->isReadOnly());
    Press(ID_CREATE);
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Over);
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());

    ASSERT_TRUE(Peer().Join());
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Network; }));
    EXPECT_EQ(TakeShown(), Strings{JOINED});
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Window().Controller().IsMyTurn());
    EXPECT_EQ(Window().EnemyField().Board().State(), BoardState::Aiming);
    EXPECT_EQ(Window().StatusText().toStdString(), "Ваш ход");

    // A wound keeps the turn; a miss passes it, and the peer's miss brings it back.
    Fire(0, 0);
    Peer().Write({RESULT, CODE_WOUND});
    ASSERT_TRUE(
        PumpUntil([this] { return Window().EnemyField().Board().State() == BoardState::Aiming; }));
    Fire(9, 9);
    Peer().Write({RESULT, CODE_MISS});
    ASSERT_TRUE(PumpUntil([this] { return !Window().Controller().IsMyTurn(); }));
    EXPECT_EQ(Window().StatusText().toStdString(), "Ход cоперника");
    Peer().Write({9, 9});
    EXPECT_EQ(Peer().Read(2), (Bytes{RESULT, CODE_MISS}));
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().IsMyTurn(); }));
    EXPECT_EQ(Window().EnemyField().Board().State(), BoardState::Aiming);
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
    ASSERT_TRUE(DialEnds());
    EXPECT_EQ(TakeShown(), Strings{CAN_PLAY});
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Network);
    EXPECT_FALSE(Window().Controller().IsMyTurn());
    EXPECT_EQ(Window().EnemyField().Board().State(), BoardState::Idle);

    Peer().Write({0, 0});
    EXPECT_EQ(Peer().Read(2), (Bytes{RESULT, CODE_WOUND}));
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
    platform::SetMessageBoxHandler([this](const QString& text, QMessageBox::StandardButtons) {
        if (text.toStdString() == CAN_PLAY) {
            Peer().Accept();
            Peer().Write({0, 0});
            PumpFor(300ms);
        }
        return QMessageBox::Ok;
    });
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    EXPECT_EQ(Peer().Read(2), (Bytes{RESULT, CODE_WOUND}));
    ASSERT_TRUE(PumpUntil([this] { return Window().OwnField().Board().Cell(0, 0) == CELL_HIT; }));
    EXPECT_EQ(Window().OwnField().Board().Hits(), 1);
}

TEST_F(NetworkTest, LeavingSendsTheDisconnectByteAndShowsNothingMore) {
    PeerJoins();
    Answer(QMessageBox::Yes);
    Window().OnMenuCommand(MenuCommand::Ships);
    EXPECT_EQ(Peer().Read(2), Bytes{DISCONNECT});
    EXPECT_TRUE(Peer().Ended());
    PumpFor(200ms);
    EXPECT_EQ(TakeShown(), Strings{END_QUESTION});
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Placing);
}

// The connection this side closed waits out its time on the game port.
TEST_F(NetworkTest, ServingAgainRightAfterLeavingAGame) {
    PeerJoins();
    Answer(QMessageBox::Yes);
    Window().OnMenuCommand(MenuCommand::Ships);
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
    Answer(QMessageBox::No);
    Press(ID_CREATE);
    EXPECT_EQ(TakeShown(), Strings{END_QUESTION});
    EXPECT_TRUE(Peer().ReadFor(200ms).empty());
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Network);
    Fire(9, 9);
}

// The window manager's close asks before the game with a joined peer ends:
// No keeps the connection and the game, Yes leaves with the disconnect byte.
TEST_F(NetworkTest, TheWindowManagersCloseAsksBeforeTheGameEnds) {
    const Strings asked = {"Прервать текущую игру?"};
    PeerJoins();
    Answer(QMessageBox::No);
    Window().close();
    EXPECT_EQ(TakeShown(), asked);
    EXPECT_FALSE(Window().IsDestroyed());
    EXPECT_TRUE(Peer().ReadFor(200ms).empty());
    Fire(9, 9);

    Answer(QMessageBox::Yes);
    Window().close();
    EXPECT_EQ(TakeShown(), asked);
    EXPECT_TRUE(Window().IsDestroyed());
    EXPECT_EQ(Peer().Read(1), Bytes{DISCONNECT});
}

TEST_F(NetworkTest, AStrayKnockLeavesTheServerServing) {
    Press(ID_CREATE);
    Peer().Knock();
    PumpFor(800ms);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    ASSERT_TRUE(Peer().Join());
    ASSERT_TRUE(PumpUntil([this] { return Window().Controller().Mode() == GameMode::Network; }));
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

TEST_F(NetworkTest, ConnectingWhereNobodyServesFailsAfterRetrying) {
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    ASSERT_TRUE(DialEnds());
    EXPECT_EQ(TakeShown(), Strings{"Невозможно соединиться с сервером: сервер отказал"});
    EXPECT_FALSE(Window().Network().HasGameSocket());
    EXPECT_EQ(Window().Controller().Mode(), GameMode::Placing);
}

// Escape runs "Создать"; "Выход" only hides; the face chosen last stays.
TEST_F(NetworkTest, DialogKeepsItsFaceAndEscapeCreates) {
    Window().OnMenuCommand(MenuCommand::Network);
    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    Press(ID_MANUAL);
    Press(ID_EXIT);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Window().Controller().IsWaitingForOpponent());
    Window().OnMenuCommand(MenuCommand::Network);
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

// Another program holds the discovery port and does not share it.
class DiscoveryPortTakenTest : public NetworkTest {
protected:
    void SetUp() override {
        m_ports.discovery.StopSharingUdp();
        NetworkTest::SetUp();
    }
};

TEST_F(DiscoveryPortTakenTest, TheGameStartsAndNetworkOperationsFail) {
    Press(ID_CREATE);
    Press(ID_MANUAL);
    Type("127.0.0.1");
    Press(ID_ADDRESS_YES);
    EXPECT_EQ(TakeShown(),
              (Strings{"Невозможно создать сервер", "Невозможно соединиться с сервером"}));
    EXPECT_FALSE(Window().Network().HasListeningSocket());
    Answer(QMessageBox::Yes);
    Window().OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
}

} // namespace
