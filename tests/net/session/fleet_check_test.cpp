// A network game starts only with the player's whole fleet: the network
// dialog stays open while "корабли" starts placing again, so each of its
// ways to a game checks the fleet itself, and so does the server when a
// player joins it.
#include "datagrams.h"
#include "loopback_peer.h"
#include "main_window_fixture.h"
#include "networkdlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

using namespace nettest;
using namespace networkdialog;
using Strings = std::vector<std::string>;

const std::string PLACE_SHIPS_FIRST = "Расставьте сначала свои корабли";

// Another loopback address, for a server the window does not take for itself.
const platform::Ipv4 OTHER_HOST = platform::Ipv4FromOctets(127, 0, 0, 2);

class FleetCheckTest : public MainWindowFixture {
protected:
    NetworkConfig Network() const override { return m_config; }

    void SetUp() override {
        MainWindowFixture::SetUp();
        m_peer.emplace(m_config.discoveryPort, m_config.gamePort);
    }

    CNetworkDlg& Dialog() { return m_dialog->NetworkDialog(); }
    void Press(int button) { Dialog().Button(button)->click(); }

    // A server at OTHER_HOST announces itself and the dialog lists it.
    void ListAServer() {
        const platform::Socket server = platform::OpenUdp();
        platform::Bind(server, OTHER_HOST, 0);
        platform::SendTo(server, net::EncodeAnnouncement("other"), platform::ADDRESS_LOOPBACK,
                         m_config.discoveryPort);
        ASSERT_TRUE(PumpUntil([this] { return m_dialog->Network().ServerCount() == 1; }));
    }

    LoopbackPorts m_ports;
    NetworkConfig m_config = m_ports.Config();
    std::optional<LoopbackPeer> m_peer;
};

struct WayToAGame {
    const char* name;
    std::function<void()> beforeOpening; // what the dialog needs to show
    std::function<void()> take;
};

// The dialog open, "корабли" clicked: every way to a game is refused and
// nothing is served or connected.
TEST_F(FleetCheckTest, PlacingAgainWithTheDialogOpenRefusesEveryWayToAGame) {
    const WayToAGame ways[] = {
        {"create", [] {},
         [this] {
             Press(ID_CREATE);
         }},
        {"listed", [this] { ListAServer(); },
         [this] {
             Dialog().ListBox(ID_SERVER_LIST)->setCurrentRow(0);
             Press(ID_CONNECT);
         }},
        {"typed", [this] { m_peer->Serve(); },
         [this] {
             Press(ID_MANUAL);
             Dialog().Edit(ID_ADDRESS)->setText(QStringLiteral("127.0.0.1"));
             Press(ID_ADDRESS_YES);
         }},
    };
    for (const WayToAGame& way : ways) {
        SCOPED_TRACE(way.name);
        PlaceFleetByHand();
        way.beforeOpening();
        m_dialog->OnMenuCommand(MenuCommand::Network);
        m_dialog->OnMenuCommand(MenuCommand::Ships);
        ASSERT_TRUE(Dialog().isVisible());
        TakeShown();
        way.take();
        EXPECT_EQ(TakeShown(), Strings{PLACE_SHIPS_FIRST});
        EXPECT_FALSE(m_dialog->Network().HasListeningSocket());
        EXPECT_FALSE(m_dialog->Network().HasGameSocket());
        EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing);
    }
}

// A server whose fleet was taken up closes the joined player's connection
// without a byte and goes on waiting.
TEST_F(FleetCheckTest, AServerWithoutAWholeFleetTurnsAJoiningPlayerAway) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Network);
    Press(ID_CREATE);
    ASSERT_TRUE(m_dialog->Controller().IsWaitingForOpponent());
    m_dialog->OwnField().Board().StartPlacing();
    ASSERT_TRUE(m_peer->Join());
    Strings shown;
    ASSERT_TRUE(PumpUntil([&] {
        shown = TakeShown();
        return !shown.empty();
    }));
    EXPECT_EQ(shown, Strings{PLACE_SHIPS_FIRST});
    EXPECT_EQ(m_peer->ReadFor(300ms), Bytes{});
    EXPECT_TRUE(m_peer->Ended());
    EXPECT_FALSE(m_dialog->Network().HasGameSocket());
    EXPECT_TRUE(m_dialog->Network().HasListeningSocket());
}

} // namespace
