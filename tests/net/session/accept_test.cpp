// Which connection a serving window takes as its player, on 127.0.0.1 with
// ports of its own: the one from the host that knocked, whatever else waits
// in its backlog, or with no knock at all the oldest live one after a while;
// connections that ended before they were taken are dropped without a word.
// Other hosts are other loopback addresses (127.0.0.2).
#include "loopback_peer.h"
#include "main_window_fixture.h"

#include <QPushButton>

#include <array>
#include <span>
#include <sys/socket.h>

namespace {

using namespace nettest;
using Strings = std::vector<std::string>;

using networkdialog::ID_CREATE;
constexpr platform::Ipv4 OTHER_HOST = platform::Ipv4FromOctets(127, 0, 0, 2);
// A stranger's host that knocks and never connects.
constexpr platform::Ipv4 KNOCKING_HOST = platform::Ipv4FromOctets(127, 0, 0, 3);
const std::string JOINED = "Присоединился игрок!";
// Longer than any rule of the listener waits before it takes a connection.
constexpr auto LISTENER_RULES_TIME = 3500ms;

// A connection that a copy of the game would not make: no knock before it,
// or given up at once.
enum class Stray { Unknocked, ClosedAtOnce, ResetAtOnce };

std::string ToString(Stray stray) {
    switch (stray) {
    case Stray::Unknocked:
        return "unknocked";
    case Stray::ClosedAtOnce:
        return "closed";
    case Stray::ResetAtOnce:
        return "reset";
    }
    return "?";
}

class AcceptTest : public MainWindowFixture {
protected:
    NetworkConfig Network() const override { return m_config; }

    void SetUp() override {
        MainWindowFixture::SetUp();
        PlaceFleetByHand();
        m_player.emplace(m_config.discoveryPort, m_config.gamePort);
        m_dialog->NetworkDialog().Button(ID_CREATE)->click();
        ASSERT_TRUE(m_dialog->Controller().IsWaitingForOpponent());
    }

    // A connection from source to the game port, without a knock.
    platform::Socket Connect(platform::Ipv4 source, Stray stray) const {
        platform::Socket socket = platform::OpenTcp();
        platform::Bind(socket, source, 0);
        EXPECT_EQ(platform::Connect(socket, platform::ADDRESS_LOOPBACK, m_config.gamePort, 2000),
                  platform::SOCK_OK);
        if (stray == Stray::ResetAtOnce) {
            const linger abort{1, 0};
            setsockopt(socket.Fd(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        if (stray != Stray::Unknocked) {
            socket.Close();
        }
        return socket;
    }

    bool Joined() {
        return PumpUntil([this] { return m_dialog->Controller().Mode() == GameMode::Network; });
    }

    // The window, serving first, fires at a1; the player reads the shot.
    void ExpectTheShotReaches(LoopbackPeer& player) {
        m_dialog->EnemyField().PressCell(0, 0);
        EXPECT_EQ(player.Read(2), (Bytes{0, 0}));
    }

    // The stream of a connection the window did not take ends.
    static bool EndsWithoutAByte(const platform::Socket& socket) {
        platform::StopSignal never;
        int got = -1;
        PumpUntil([&] {
            if (platform::WaitReadable(socket, never, 0) != platform::SOCK_OK) {
                return false;
            }
            std::uint8_t byte = 0;
            got = platform::Receive(socket, std::span(&byte, 1), never);
            return true;
        });
        return got == 0;
    }

    LoopbackPorts m_ports;
    NetworkConfig m_config = m_ports.Config();
    std::optional<LoopbackPeer> m_player;
};

struct BacklogCase {
    const char* name;
    std::vector<std::pair<platform::Ipv4, Stray>> before; // what waits when the player knocks
};

class KnockerTest : public AcceptTest, public testing::WithParamInterface<BacklogCase> {};

// The player knocks from one port and connects from another, as behind a NAT.
TEST_P(KnockerTest, IsTheOneTakenAndTheOthersAreClosed) {
    std::vector<platform::Socket> waiting;
    for (const auto& [source, stray] : GetParam().before) {
        waiting.push_back(Connect(source, stray));
    }
    PumpFor(100ms);
    ASSERT_TRUE(m_player->Join());
    ASSERT_TRUE(Joined());
    EXPECT_EQ(TakeShown(), Strings{JOINED});
    ExpectTheShotReaches(*m_player);
    for (const platform::Socket& socket : waiting) {
        if (socket.IsOpen()) {
            EXPECT_TRUE(EndsWithoutAByte(socket)) << "a connection that did not knock stays";
        }
    }
    EXPECT_EQ(TakeShown(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Backlogs, KnockerTest,
    testing::Values(
        BacklogCase{"unknocked_other_host", {{OTHER_HOST, Stray::Unknocked}}},
        BacklogCase{"closed_other_host", {{OTHER_HOST, Stray::ClosedAtOnce}}},
        BacklogCase{"reset_same_host", {{platform::ADDRESS_LOOPBACK, Stray::ResetAtOnce}}},
        BacklogCase{"closed_same_host", {{platform::ADDRESS_LOOPBACK, Stray::ClosedAtOnce}}},
        BacklogCase{"given_up_attempt_same_host", {{platform::ADDRESS_LOOPBACK, Stray::Unknocked}}},
        BacklogCase{"unknocked_and_stale",
                    {{OTHER_HOST, Stray::ClosedAtOnce},
                     {OTHER_HOST, Stray::Unknocked},
                     {platform::ADDRESS_LOOPBACK, Stray::ResetAtOnce}}}),
    [](const testing::TestParamInfo<BacklogCase>& param) { return std::string(param.param.name); });

class NoKnockTest : public AcceptTest, public testing::WithParamInterface<Stray> {};

// A router that forwards only the game's port drops the knock: the oldest
// connection that is still there is taken all the same, after a while.
TEST_P(NoKnockTest, TheOldestLiveConnectionIsTakenAfterAWhile) {
    const platform::Socket older = Connect(OTHER_HOST, GetParam());
    PumpFor(100ms);
    const platform::Socket player = Connect(platform::ADDRESS_LOOPBACK, Stray::Unknocked);
    const platform::Socket younger = Connect(OTHER_HOST, Stray::Unknocked);
    ASSERT_TRUE(Joined());
    EXPECT_EQ(TakeShown(), Strings{JOINED});
    const platform::Socket& taken = GetParam() == Stray::Unknocked ? older : player;
    m_dialog->EnemyField().PressCell(0, 0);
    // The connection taken hears the hello, then the shot.
    platform::StopSignal never;
    net::WireFramer framer;
    std::vector<net::WireUnit> units;
    ASSERT_TRUE(PumpUntil([&] {
        std::array<std::uint8_t, 1000> buffer{};
        while (platform::WaitReadable(taken, never, 0) == platform::SOCK_OK) {
            const int got = platform::Receive(taken, buffer, never);
            if (got <= 0) {
                return true;
            }
            const auto more = framer.Feed(std::span(buffer).first(static_cast<std::size_t>(got)));
            units.insert(units.end(), more.begin(), more.end());
        }
        return units.size() >= 2;
    }));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<net::ExtensionFrame>(units[0]));
    EXPECT_EQ(units[1], net::WireUnit(net::EncodeShot(0, 0)));
    EXPECT_TRUE(EndsWithoutAByte(younger));
}

INSTANTIATE_TEST_SUITE_P(OlderOne, NoKnockTest,
                         testing::Values(Stray::Unknocked, Stray::ClosedAtOnce, Stray::ResetAtOnce),
                         [](const testing::TestParamInfo<Stray>& param) {
                             return ToString(param.param);
                         });

// A stranger holds as many silent connections as the server holds and
// knocks from a host of its own: the player who knocks and connects after
// them is taken, and the stranger's are closed.
TEST_F(AcceptTest, SilentConnectionsAndAStrangersKnocksKeepNoPlayerOut) {
    std::vector<platform::Socket> silent;
    for (std::size_t i = 0; i < net::CListener::HELD_MAX; ++i) {
        silent.push_back(Connect(OTHER_HOST, Stray::Unknocked));
    }
    m_player->Knock(KNOCKING_HOST);
    PumpFor(300ms);
    m_player->Knock(KNOCKING_HOST);
    ASSERT_TRUE(m_player->Join());
    ASSERT_TRUE(Joined());
    EXPECT_EQ(TakeShown(), Strings{JOINED});
    ExpectTheShotReaches(*m_player);
    for (const platform::Socket& socket : silent) {
        EXPECT_TRUE(EndsWithoutAByte(socket));
    }
}

// Knocks from a host that never connects, twice a second, hold back a
// connection that came without a knock only for a while: it is taken.
TEST_F(AcceptTest, KnocksWithoutAConnectionKeepNoConnectionWaiting) {
    const platform::Socket player = Connect(OTHER_HOST, Stray::Unknocked);
    bool joined = false;
    for (int knocks = 0; knocks < 20 && !joined; ++knocks) {
        m_player->Knock(KNOCKING_HOST);
        PumpFor(500ms);
        joined = m_dialog->Controller().Mode() == GameMode::Network;
    }
    ASSERT_TRUE(joined);
    EXPECT_EQ(TakeShown(), Strings{JOINED});
}

// A client that gave up leaves a connection that has ended by the time its
// host's knock comes: the server says nothing and goes on serving.
TEST_F(AcceptTest, AConnectionThatEndedBeforeItsKnockLeavesTheServerServing) {
    Connect(platform::ADDRESS_LOOPBACK, Stray::ClosedAtOnce);
    m_player->Knock();
    PumpFor(LISTENER_RULES_TIME);
    EXPECT_EQ(TakeShown(), Strings{});
    EXPECT_TRUE(m_dialog->Controller().IsWaitingForOpponent());
    ASSERT_TRUE(m_player->Join());
    ASSERT_TRUE(Joined());
    EXPECT_EQ(TakeShown(), Strings{JOINED});
}

} // namespace
