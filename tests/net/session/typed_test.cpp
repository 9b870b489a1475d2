// The typed face of the network dialog in the real main window, on loopback:
// what each kind of text leads to, a connection over IPv6, a window that
// keeps running while the address is tried, and the router check box that
// is remembered from one run to the next.
#include "heartbeat.h"
#include "keys.h"
#include "loopback_peer.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace nettest;
using Strings = std::vector<std::string>;

using namespace networkdialog;
// The window's user-interface thread never waits for the network, with a
// generous bound for a loaded machine.
constexpr auto LONGEST_STALL = 100ms;

class TypedTest : public MainWindowFixture {
protected:
    NetworkConfig Network() const override { return m_config; }

    void SetUp() override {
        MainWindowFixture::SetUp();
        PlaceFleetByHand();
        Dialog().Button(ID_MANUAL)->click();
    }

    CNetworkDlg& Dialog() { return m_dialog->NetworkDialog(); }

    void Connect(const std::string& typed) {
        Dialog().Edit(ID_ADDRESS)->setText(QString::fromStdString(typed));
        Dialog().Button(ID_ADDRESS_YES)->click();
    }

    std::string Port(std::uint16_t port) const { return std::to_string(port); }

    LoopbackPorts m_ports;
    NetworkConfig m_config = m_ports.Config();
};

struct TextCase {
    const char* typed;
    const char* said;
};

TEST_F(TypedTest, EachTextSaysWhatBecameOfIt) {
    for (const TextCase& c :
         {TextCase{"", "Введите IP адресс"}, TextCase{"   ", "Введите IP адресс"},
          TextCase{"0.0.0.0", "Введите IP адресс"}, TextCase{"0", "Введите IP адресс"},
          TextCase{"[::]:20001", "Введите IP адресс"}, TextCase{"[::1", "Неверный адрес сервера"},
          TextCase{"my home", "Неверный адрес сервера"},
          TextCase{"127.0.0.1", "Невозможно соединиться с сервером: сервер отказал"},
          TextCase{"localhost", "Невозможно соединиться с сервером: сервер отказал"}}) {
        Connect(c.typed);
        EXPECT_EQ(TakeShown(), Strings{c.said}) << '"' << c.typed << '"';
        EXPECT_FALSE(m_dialog->Network().HasGameSocket());
    }
}

// Enter does what the face shown is for, wherever the keys are: in the typed
// face it tries the address typed, as "Да" does, and in the list face it
// connects to the selected server, as "Подключиться" does; the dialog stays.
TEST_F(TypedTest, EnterConnectsInEitherFace) {
    struct FaceCase {
        int face; // the button that shows it
        const char* said;
    };
    Dialog().ShowDialog(true);
    ASSERT_TRUE(testsupport::Activate(&Dialog()));
    for (const FaceCase& c :
         {FaceCase{ID_MANUAL, "Невозможно соединиться с сервером: сервер отказал"},
          FaceCase{ID_ADDRESS_CANCEL, "Нету доступных серверов"}}) {
        Dialog().Button(c.face)->click();
        Dialog().Edit(ID_ADDRESS)->setText(QStringLiteral("127.0.0.1"));
        testsupport::KeyClick(&Dialog(), Qt::Key_Return);
        EXPECT_EQ(TakeShown(), Strings{c.said}) << c.face;
        EXPECT_TRUE(Dialog().isVisible()) << c.face;
    }
}

// Two seconds of refusals: the window goes on beating all the while.
TEST_F(TypedTest, TheWindowRunsWhileTheAddressIsTried) {
    Heartbeat heartbeat;
    Connect("localhost:" + Port(m_config.gamePort));
    EXPECT_EQ(TakeShown(), Strings{"Невозможно соединиться с сервером: сервер отказал"});
    EXPECT_LT(heartbeat.LongestStall(), LONGEST_STALL);
}

// A server on [::1] is reached over IPv6, the knock too, at the port typed.
TEST_F(TypedTest, ReachesAServerAtABracketedIpv6AddressAndPort) {
    platform::Socket knocks = platform::OpenIpv6Udp(m_config.discoveryPort);
    platform::Socket listener = platform::OpenTcp(platform::Family::V6);
    const ReservedPort reserved;
    const std::uint16_t gamePort = reserved.Number();
    sockaddr_storage any{};
    const auto loopback6 = *platform::HostAddress::FromText("::1");
    const socklen_t length = loopback6.ToSocketAddress(gamePort, platform::Family::V6, any);
    if (!knocks.IsOpen() || bind(listener.Fd(), reinterpret_cast<sockaddr*>(&any), length) != 0) {
        GTEST_SKIP() << "this host has no IPv6 loopback";
    }
    platform::Listen(listener, 1);
    Connect("[::1]:" + Port(gamePort));
    EXPECT_EQ(TakeShown(), Strings{"Можно начать играть"});
    platform::StopSignal never;
    std::array<std::uint8_t, 8> knock{};
    platform::Sender from;
    ASSERT_EQ(platform::WaitReadable(knocks, never, 0), platform::SOCK_OK);
    EXPECT_EQ(platform::ReceiveFrom(knocks, knock, never, from), 1);
    EXPECT_EQ(knock[0], 0x7C);
    EXPECT_EQ(from.host, loopback6);
    EXPECT_EQ(from.port, m_config.knockPort);
    platform::Socket accepted;
    platform::HostAddress peer;
    EXPECT_EQ(platform::AcceptNow(listener, accepted, peer), platform::SOCK_OK);
    EXPECT_EQ(peer, loopback6);
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Network);
}

TEST_F(TypedTest, TheRouterCheckBoxIsOffFirstAndThenRemembered) {
    EXPECT_FALSE(Dialog().IsChecked(ID_ROUTER_PORTS));
    EXPECT_TRUE(Dialog().Control(ID_ROUTER_PORTS)->isVisibleTo(&Dialog()));
    qobject_cast<QCheckBox*>(Dialog().Control(ID_ROUTER_PORTS))->click();
    EXPECT_TRUE(CNetworkDlg(m_dialog->Network(), nullptr).IsChecked(ID_ROUTER_PORTS));
    qobject_cast<QCheckBox*>(Dialog().Control(ID_ROUTER_PORTS))->click();
    EXPECT_FALSE(CNetworkDlg(m_dialog->Network(), nullptr).IsChecked(ID_ROUTER_PORTS));
    EXPECT_TRUE(TakeShown().empty());
}

} // namespace
