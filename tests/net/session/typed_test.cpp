// The typed face of the network dialog in the real main window, on loopback:
// what each kind of text leads to, a connection over IPv6, a dialog that
// takes the player's clicks and keys and lets the dial be cancelled while a
// name server stays silent, and the router check box that is remembered
// from one run to the next.
#include "keys.h"
#include "loopback_peer.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using namespace nettest;
using Strings = std::vector<std::string>;

using namespace networkdialog;

// A name server that takes every query for SILENT_NAME and answers none
// until the test lets it, and then says that it does not answer; other
// names go to the system's resolver. A query is held at most HOLD_LIMIT, so
// a window that waited for it would fail the test, not hang it.
class SilentNameServer {
public:
    static constexpr auto HOLD_LIMIT = 2 * WAIT_LIMIT;
    static constexpr const char* SILENT_NAME = "silent.example";

    platform::LookUp LookUp() const {
        return [state = m_state](const std::string& host) {
            if (host != SILENT_NAME) {
                return platform::ResolveHost(host);
            }
            std::unique_lock lock(state->mutex);
            const int releasedBefore = state->released;
            ++state->asked;
            state->changed.wait_for(lock, HOLD_LIMIT,
                                    [&] { return state->released > releasedBefore; });
            ++state->answered;
            return platform::Resolved{{}, platform::ResolveFailure::NoAnswer};
        };
    }
    int Asked() const { return Read(&State::asked); }
    int Answered() const { return Read(&State::answered); }
    // The queries held now are answered.
    void Release() {
        std::lock_guard lock(m_state->mutex);
        ++m_state->released;
        m_state->changed.notify_all();
    }
    ~SilentNameServer() { Release(); }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int asked = 0;
        int answered = 0;
        int released = 0;
    };
    int Read(int State::*count) const {
        std::lock_guard lock(m_state->mutex);
        return (*m_state).*count;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Eight hosts on loopback that take no connection: each listens with a
// backlog already full, so a connect's handshake is dropped, as a dead
// host's would be.
class DeadHosts {
public:
    static constexpr int COUNT = 8;

    explicit DeadHosts(std::uint16_t port) {
        for (int i = 0; i < COUNT; ++i) {
            const platform::Ipv4 host = Host(i);
            m_addresses.push_back(platform::HostAddress::FromIpv4(host));
            platform::Socket& listener = m_listeners.emplace_back(platform::OpenTcp());
            platform::SetReuseAddress(listener);
            platform::Socket& filler = m_fillers.emplace_back(platform::OpenTcp());
            m_ready = m_ready && platform::Bind(listener, host, port) == platform::SOCK_OK &&
                      platform::Listen(listener, 0) == platform::SOCK_OK &&
                      platform::Connect(filler, host, port, 2000) == platform::SOCK_OK;
        }
    }
    bool Ready() const { return m_ready; }
    const std::vector<platform::HostAddress>& Addresses() const { return m_addresses; }

private:
    static platform::Ipv4 Host(int i) {
        return platform::Ipv4FromOctets(127, 0, 0, static_cast<std::uint8_t>(2 + i));
    }

    std::vector<platform::HostAddress> m_addresses;
    std::vector<platform::Socket> m_listeners;
    std::vector<platform::Socket> m_fillers;
    bool m_ready = true;
};

class TypedTest : public MainWindowFixture {
protected:
    static constexpr const char* DEAD_NAME = "dead.example";

    // The silent name server, and DEAD_NAME naming the dead hosts.
    NetworkConfig Network() const override {
        NetworkConfig config = m_config;
        config.lookUp = [silent = m_nameServer.LookUp(),
                         dead = m_deadHosts.Addresses()](const std::string& host) {
            return host == DEAD_NAME ? platform::Resolved{dead, platform::ResolveFailure::None}
                                     : silent(host);
        };
        return config;
    }

    void SetUp() override {
        MainWindowFixture::SetUp();
        PlaceFleetByHand();
        Dialog().Button(ID_MANUAL)->click();
    }

    CNetworkDlg& Dialog() { return m_dialog->NetworkDialog(); }

    // Dials what was typed, and waits until the dial has said how it ended.
    void Connect(const std::string& typed) {
        Dial(typed);
        ASSERT_TRUE(DialEnds());
    }
    void Dial(const std::string& typed) {
        Dialog().Edit(ID_ADDRESS)->setText(QString::fromStdString(typed));
        Dialog().Button(ID_ADDRESS_YES)->click();
    }
    bool DialEnds() {
        return PumpUntil([this] { return !Dialog().IsDialing(); });
    }

    std::string Port(std::uint16_t port) const { return std::to_string(port); }

    LoopbackPorts m_ports;
    NetworkConfig m_config = m_ports.Config();
    SilentNameServer m_nameServer;
    ReservedPort m_deadPort;
    DeadHosts m_deadHosts{m_deadPort.Number()};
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
        ASSERT_TRUE(DialEnds());
        EXPECT_EQ(TakeShown(), Strings{c.said}) << c.face;
        EXPECT_TRUE(Dialog().isVisible()) << c.face;
    }
}

// While the name server holds the query, the dialog says that it connects
// and takes the player's input: an event posted to the window is handled,
// and a click on "Отмена", Escape or "Выход" ends the attempt at once,
// without waiting for the name server, and nothing is said of it after.
TEST_F(TypedTest, TheDialogTakesInputWhileTheNameServerIsSilentAndTheDialCanBeCancelled) {
    struct CancelCase {
        const char* way;
        std::function<void()> cancel;
        bool dialogStays;
    };
    const CancelCase cases[] = {
        {"Отмена",
         [this] {
             QWidget* cancel = Dialog().Control(ID_DIAL_CANCEL);
             testsupport::MouseClick(cancel, cancel->rect().center());
         },
         true},
        {"Escape", [this] { testsupport::KeyClick(&Dialog(), Qt::Key_Escape); }, true},
        {"Выход",
         [this] {
             QWidget* exit = Dialog().Control(ID_EXIT);
             testsupport::MouseClick(exit, exit->rect().center());
         },
         false},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.way);
        Dialog().ShowDialog(true);
        ASSERT_TRUE(testsupport::Activate(&Dialog()));
        const int asked = m_nameServer.Asked();
        Dial("silent.example");
        ASSERT_TRUE(PumpUntil([&] { return m_nameServer.Asked() == asked + 1; }));
        EXPECT_TRUE(Dialog().IsDialing());
        EXPECT_TRUE(Dialog().Control(ID_DIAL_TEXT)->isVisible());
        EXPECT_EQ(Dialog().Static(ID_DIAL_TEXT)->text().toStdString(),
                  "Подключение к silent.example…");
        EXPECT_FALSE(Dialog().Control(ID_CREATE)->isEnabled());
        bool handled = false;
        QTimer::singleShot(0, &Dialog(), [&handled] { handled = true; });
        EXPECT_TRUE(PumpUntil([&handled] { return handled; }));

        c.cancel();
        EXPECT_FALSE(Dialog().IsDialing());
        EXPECT_EQ(Dialog().isVisible(), c.dialogStays);
        EXPECT_FALSE(Dialog().Control(ID_DIAL_TEXT)->isVisibleTo(&Dialog()));
        EXPECT_TRUE(Dialog().Control(ID_ADDRESS)->isVisibleTo(&Dialog()));
        EXPECT_TRUE(Dialog().Control(ID_CREATE)->isEnabled());
        EXPECT_FALSE(m_dialog->Network().IsDialing());
        EXPECT_FALSE(m_dialog->Controller().IsWaitingForOpponent()) << "Escape created a server";
        EXPECT_EQ(m_nameServer.Answered(), asked) << "the cancel waited for the name server";

        m_nameServer.Release();
        ASSERT_TRUE(PumpUntil([&] { return m_nameServer.Answered() == asked + 1; }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(TakeShown().empty());
        EXPECT_FALSE(m_dialog->Network().HasGameSocket());
    }
}

// A name with eight addresses that never answer: the attempt would last
// eight connect limits; the dialog takes input meanwhile, and "Отмена"
// gives it up at once, with nothing said.
TEST_F(TypedTest, ANameWithEightDeadAddressesIsGivenUpByCancel) {
    ASSERT_TRUE(m_deadHosts.Ready());
    Dialog().ShowDialog(true);
    ASSERT_TRUE(testsupport::Activate(&Dialog()));
    Dial(std::string(DEAD_NAME) + ":" + Port(m_deadPort.Number()));
    ASSERT_TRUE(Dialog().IsDialing());
    bool handled = false;
    QTimer::singleShot(0, &Dialog(), [&handled] { handled = true; });
    EXPECT_TRUE(PumpUntil([&handled] { return handled; }));
    QWidget* cancel = Dialog().Control(ID_DIAL_CANCEL);
    testsupport::MouseClick(cancel, cancel->rect().center());
    EXPECT_FALSE(Dialog().IsDialing());
    EXPECT_FALSE(m_dialog->Network().IsDialing());
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_FALSE(m_dialog->Network().HasGameSocket());
}

// A silent name server tells the player so, once it gives up.
TEST_F(TypedTest, ANameServerThatGivesUpIsToldAsSilent) {
    Dial("silent.example");
    ASSERT_TRUE(PumpUntil([this] { return m_nameServer.Asked() == 1; }));
    m_nameServer.Release();
    ASSERT_TRUE(DialEnds());
    EXPECT_EQ(TakeShown(), Strings{"Невозможно соединиться с сервером: сервер имён не отвечает"});
}

// The window ends while the name server holds the query: it does not wait
// for the answer.
TEST_F(TypedTest, QuittingWhileTheNameServerIsSilentDoesNotWaitForIt) {
    Dial("silent.example");
    ASSERT_TRUE(PumpUntil([this] { return m_nameServer.Asked() == 1; }));
    m_dialog->DestroyWindow();
    EXPECT_EQ(m_nameServer.Answered(), 0);
    EXPECT_TRUE(TakeShown().empty());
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
