// The whole receive path of a network game: the real main window and its
// network layer over a real loopback connection, serving or joining, against
// a peer whose every byte, and where its writes are cut, the fuzzer chooses,
// as it chooses the cells the local player fires at. Checked after every
// step: a game ends at most once; a win needs ten kills or the peer's own
// game-won byte; the results applied never exceed the shots fired; every
// shot taken is answered once; the window shoots only in its turn with no
// shot awaiting its result, and answers only in the peer's turn.
//
// Input: the first byte's low bit picks the role (0: the window serves).
// Then steps: a byte below 0x80 writes the next (byte % 16) + 1 bytes as one
// write of the peer; 0x80 to 0xFD fires at cell (next byte) % 100 of the
// enemy board; 0xFE only lets time pass; 0xFF closes the peer's end.
#include "datagrams.h"
#include "kelvoradlg.h"
#include "language.h"
#include "loopback.h"
#include "messagebox.h"
#include "networkdlg.h"
#include "uithread.h"
#include "wire.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <linux/tcp.h>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <span>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using networkdialog::ID_ADDRESS;
using networkdialog::ID_ADDRESS_YES;
using networkdialog::ID_CREATE;
using networkdialog::ID_MANUAL;
using Bytes = std::vector<std::uint8_t>;

// The port of a socket's own end or of its peer's, of either family; -1
// for a descriptor that is no connected socket.
int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return -1;
}

int LocalPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? PortOf(address)
                                                                                : -1;
}

int PeerPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? PortOf(address)
                                                                                : -1;
}

// A broken rule names its line before the run ends.
void Require(bool holds, int line = __builtin_LINE()) {
    if (!holds) {
        std::fprintf(stderr, "session_fuzz: the rule of line %d does not hold\n", line);
        std::abort();
    }
}

constexpr auto SETTLE_LIMIT = 2s;

// The event loop, run without pausing between looks, until done() or limit.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = SETTLE_LIMIT) {
    return nettest::PumpUntil(done, limit, 0ms);
}

// The rules as the peer sees the window keep them. What the window sent
// since the last step waits in order; the messages it read are then gone
// through in order, and each shot the window had to take must be matched by
// the next result it sent, whose code passes the turn or keeps it.
struct TurnModel {
    bool windowsTurn = true;
    bool shotAwaiting = false; // the window's shot has had no result yet
    bool decided = false;
    bool connected = true;
    bool peerSentWon = false;
    bool won = false;
    bool lost = false;
    int kills = 0;    // of the peer's ships
    int ownKills = 0; // of the window's ships
    int shotsSent = 0;
    int resultsSent = 0;
    int resultsApplied = 0;
    std::deque<net::WireAction> sent; // results and game-lost bytes not yet matched

    // A message the window sent.
    void OnSent(const net::WireMessage& message) {
        const net::WireAction action = net::ClassifyMessage(message);
        if (action.kind == net::WireKind::Shot) {
            Require(connected && !decided && windowsTurn && !shotAwaiting);
            shotAwaiting = true;
            ++shotsSent;
        } else {
            sent.push_back(action);
        }
    }

    // A message the window read.
    void OnReceived(const net::WireMessage& message) {
        if (!connected) {
            return;
        }
        const net::WireAction action = net::ClassifyMessage(message);
        switch (action.kind) {
        case net::WireKind::Disconnect:
            connected = false;
            break;
        case net::WireKind::GameWon:
            if (!decided) {
                peerSentWon = true;
                Win();
            }
            break;
        case net::WireKind::GameLost:
            lost = lost || !decided;
            decided = true;
            break;
        case net::WireKind::Result:
            if (shotAwaiting && !decided) {
                shotAwaiting = false;
                ++resultsApplied;
                windowsTurn = action.outcome != ShotOutcome::Miss;
                kills += action.outcome == ShotOutcome::Kill ? 1 : 0;
                if (kills == FLEET_SHIPS) {
                    Win();
                }
            }
            break;
        case net::WireKind::Shot:
            if (!windowsTurn && !decided && ownKills < FLEET_SHIPS) {
                const net::WireAction answer = TakeSent();
                Require(answer.kind == net::WireKind::Result);
                ++resultsSent;
                windowsTurn = answer.outcome == ShotOutcome::Miss;
                ownKills += answer.outcome == ShotOutcome::Kill ? 1 : 0;
                // The loser shows its loss once it has answered the last shot.
                lost = ownKills == FLEET_SHIPS;
                decided = lost;
            }
            break;
        case net::WireKind::Ignore:
            break;
        }
    }

    // Whatever the window sent is accounted for.
    void AllMatched() const { Require(sent.empty()); }

private:
    // The winner tells the peer of its loss.
    void Win() {
        decided = true;
        won = true;
        Require(TakeSent().kind == net::WireKind::GameLost);
    }

    net::WireAction TakeSent() {
        Require(!sent.empty());
        const net::WireAction first = sent.front();
        sent.pop_front();
        return first;
    }
};

// The peer's end of the game connection, and the window's end found by its
// addresses, to see when the window has read all that was written.
class Peer {
public:
    bool Serve(std::uint16_t discoveryPort, std::uint16_t gamePort) {
        m_knocks = platform::OpenUdp();
        platform::SetReuseAddress(m_knocks);
        platform::Bind(m_knocks, platform::ADDRESS_ANY, discoveryPort);
        m_listener = platform::OpenTcp();
        platform::SetReuseAddress(m_listener);
        return platform::Bind(m_listener, platform::ADDRESS_LOOPBACK, gamePort) ==
                   platform::SOCK_OK &&
               platform::Listen(m_listener, 1) == platform::SOCK_OK;
    }

    bool Accept() {
        platform::HostAddress from;
        return PumpUntil([&] {
                   return platform::AcceptPending(m_listener, 0, m_socket, from) ==
                          platform::SOCK_OK;
               }) &&
               FindWindowsEnd();
    }

    bool Join(std::uint16_t discoveryPort, std::uint16_t gamePort) {
        const platform::Socket udp = platform::OpenUdp();
        const Bytes knock{net::DGRAM_KNOCK};
        platform::SendTo(udp, knock, platform::ADDRESS_LOOPBACK, discoveryPort);
        m_socket = platform::OpenTcp();
        return platform::Connect(m_socket, platform::ADDRESS_LOOPBACK, gamePort, 2000) ==
               platform::SOCK_OK;
    }

    // Each write goes out at once, as its own segment.
    bool FindWindowsEnd() {
        platform::SetNoDelay(m_socket);
        const int myPort = LocalPort(m_socket.Fd());
        const int theirPort = PeerPort(m_socket.Fd());
        // The window's end may be an IPv6 socket that took IPv4 as a mapped
        // address; its ports tell it.
        for (int fd = 3; fd < 4096; ++fd) {
            if (fd != m_socket.Fd() && LocalPort(fd) == theirPort && PeerPort(fd) == myPort) {
                m_windowsEnd = fd;
                return true;
            }
        }
        return false;
    }

    void Write(std::span<const std::uint8_t> bytes) {
        if (m_socket.IsOpen()) {
            const ssize_t sent = ::send(m_socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            m_written += sent > 0 ? static_cast<std::uint64_t>(sent) : 0;
        }
    }

    void Close() { m_socket.Close(); }

    // Whatever the window has sent so far: what is on its way over loopback
    // is waited for, without running the event loop.
    Bytes Drain() {
        const auto deadline = std::chrono::steady_clock::now() + SETTLE_LIMIT;
        while (!Arrived(m_windowsEnd, m_socket.Fd())) {
            Require(std::chrono::steady_clock::now() < deadline);
            usleep(20);
        }
        Bytes got;
        std::uint8_t buffer[512];
        for (;;) {
            if (!m_socket.IsOpen()) {
                return got;
            }
            const ssize_t n = ::recv(m_socket.Fd(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0) {
                return got;
            }
            got.insert(got.end(), buffer, buffer + n);
        }
    }

    // The window's receive thread has read everything written so far (its
    // end may be closed already).
    bool WindowHasReadAll() const {
        int unread = 0;
        tcp_info window{};
        socklen_t length = sizeof window;
        return (getsockopt(m_windowsEnd, IPPROTO_TCP, TCP_INFO, &window, &length) != 0 ||
                window.tcpi_bytes_received >= m_written) &&
               (ioctl(m_windowsEnd, FIONREAD, &unread) != 0 || unread == 0);
    }

private:
    // All that one end sent has reached the other's queue, or either end is
    // closed. Bytes sent again (a probe while the other end delays its
    // acknowledgement) count once.
    static bool Arrived(int from, int to) {
        tcp_info sender{};
        tcp_info receiver{};
        socklen_t length = sizeof sender;
        if (getsockopt(from, IPPROTO_TCP, TCP_INFO, &sender, &length) != 0) {
            return true;
        }
        length = sizeof receiver;
        return getsockopt(to, IPPROTO_TCP, TCP_INFO, &receiver, &length) != 0 ||
               receiver.tcpi_bytes_received >= sender.tcpi_bytes_sent - sender.tcpi_bytes_retrans;
    }

    platform::Socket m_knocks;
    platform::Socket m_listener;
    platform::Socket m_socket;
    int m_windowsEnd = -1;
    std::uint64_t m_written = 0;
};

// Actions that workers handed to the user-interface thread, counted by an
// event filter of the application.
int s_handedOver = 0;

class HandOverCounter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        s_handedOver += event->type() == QEvent::MetaCall ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// Every thread of the process but this one is asleep, in a wait of its own.
bool OtherThreadsSleep() {
    const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task.toInt() == self) {
            continue;
        }
        QFile stat(tasks.filePath(task) + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue; // the thread has ended
        }
        const QByteArray line = stat.readAll();
        const qsizetype afterName = line.lastIndexOf(')');
        if (afterName >= 0 && afterName + 2 < line.size() && line[afterName + 2] == 'R') {
            return false;
        }
    }
    return true;
}

// The fleet that the mouse places: the four-decker and the others in the
// fixed order, each lying.
void PlaceFleet(CKelvoraDlg& window) {
    window.OnMenuCommand(MenuCommand::Ships);
    static constexpr int anchors[10][2] = {{0, 0}, {0, 2}, {5, 2}, {0, 4}, {4, 4},
                                           {8, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};
    CBoard& board = window.OwnField().Board();
    for (const auto& [col, row] : anchors) {
        board.OnMouseMove({col, row});
        board.OnLeftButton({col, row});
    }
    Require(board.IsPlaced());
}

class Session {
public:
    explicit Session(bool windowServes) {
        m_model.windowsTurn = windowServes;
        platform::SetMessageBoxHandler(
            [this](const QString& text, QMessageBox::StandardButtons buttons) {
                OnBox(text.toStdString());
                return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            });
        NetworkConfig config;
        config.discoveryPort = m_ports[0].Number();
        config.gamePort = m_ports[1].Number();
        config.knockPort = m_ports[2].Number();
        config.address = platform::ADDRESS_LOOPBACK;
        for (const nettest::ReservedPort& port : m_ports) {
            Require(port.Number() != 0);
        }
        m_window = std::make_unique<CKelvoraDlg>(config, std::string()); // keeps no table
        m_window->OnInitDialog();
        PlaceFleet(*m_window);
        m_window->OnMenuCommand(MenuCommand::Network);
        m_connected = windowServes ? PeerJoins(config) : JoinPeer(config);
    }

    ~Session() {
        m_window->DestroyWindow();
        m_window.reset();
        platform::SetMessageBoxHandler(nullptr);
    }

    bool Connected() const { return m_connected; }

    void PeerWrites(std::span<const std::uint8_t> bytes) {
        if (!m_peerOpen) {
            return;
        }
        m_peer.Write(bytes);
        Settle();
        TakeSent();
        for (const net::WireMessage& message : net::GameMessages(m_toWindow.Feed(bytes))) {
            m_model.OnReceived(message);
        }
        Check();
    }

    void Fire(int cell) {
        const int col = cell % BOARD_SIZE;
        const int row = cell / BOARD_SIZE;
        m_window->EnemyField().PressCell(col, row);
        TakeSent();
        Check();
    }

    void Wait() {
        Settle();
        TakeSent();
        Check();
    }

    void PeerCloses() {
        m_peer.Close();
        m_peerOpen = false;
        PumpUntil([this] { return m_connectionLost > 0; });
        Require(m_connectionLost == 1);
        m_model.connected = false;
    }

private:
    bool PeerJoins(const NetworkConfig& config) {
        m_window->NetworkDialog().Button(ID_CREATE)->click();
        return m_peer.Join(config.discoveryPort, config.gamePort) &&
               PumpUntil([this] { return m_window->Controller().Mode() == GameMode::Network; }) &&
               m_peer.FindWindowsEnd();
    }

    bool JoinPeer(const NetworkConfig& config) {
        if (!m_peer.Serve(config.discoveryPort, config.gamePort)) {
            return false;
        }
        m_window->NetworkDialog().Button(ID_MANUAL)->click();
        m_window->NetworkDialog().Edit(ID_ADDRESS)->setText(QStringLiteral("127.0.0.1"));
        m_window->NetworkDialog().Button(ID_ADDRESS_YES)->click();
        // The typed address is dialled by a worker while the window runs on.
        return PumpUntil([this] { return m_window->Controller().Mode() == GameMode::Network; }) &&
               m_peer.Accept();
    }

    // Until the window has read and handled all that was written: nothing
    // is left unread, every other thread sleeps, and a round of the event
    // loop after that finds no action a worker handed over.
    void Settle() {
        // A window that does not take what it was sent has stalled.
        Require(PumpUntil([this] {
            if (!m_peer.WindowHasReadAll() || !OtherThreadsSleep()) {
                return false;
            }
            const int before = s_handedOver;
            QApplication::processEvents();
            return s_handedOver == before;
        }));
    }

    void TakeSent() {
        for (const net::WireMessage& message :
             net::GameMessages(m_fromWindow.Feed(m_peer.Drain()))) {
            m_model.OnSent(message);
        }
    }

    void OnBox(const std::string& text) {
        if (!m_connected) {
            return;
        }
        if (text.starts_with("Поздаравляю. Ты выйграл.")) {
            ++m_ends;
            m_won = true;
        } else if (text.starts_with("К сожалению ты проиграл.")) {
            ++m_ends;
            m_lost = true;
        } else if (text == "Соединение разорвано") {
            ++m_connectionLost;
        }
    }

    void Check() {
        m_model.AllMatched();
        Require(m_ends <= 1);
        Require(m_connectionLost <= 1);
        // A win needs ten kills or the peer's game-won byte.
        Require(!m_won || m_model.kills == FLEET_SHIPS || m_model.peerSentWon);
        Require(m_won == m_model.won && m_lost == m_model.lost);
        const CBoard& enemy = m_window->EnemyField().Board();
        const CBoard& own = m_window->OwnField().Board();
        Require(enemy.Shots() <= m_model.shotsSent);
        Require(enemy.Shots() == m_model.resultsApplied);
        Require(own.Shots() == m_model.resultsSent);
        if (m_model.connected && !m_model.decided) {
            Require(m_window->Controller().Mode() == GameMode::Network);
            Require(m_window->Controller().IsMyTurn() == m_model.windowsTurn);
        }
    }

    // The discovery, game and knock ports, held while the window uses them.
    std::array<nettest::ReservedPort, 3> m_ports;
    std::unique_ptr<CKelvoraDlg> m_window;
    Peer m_peer;
    bool m_peerOpen = true;
    bool m_connected = false;
    TurnModel m_model;
    net::WireFramer m_toWindow;
    net::WireFramer m_fromWindow;
    bool m_won = false;
    bool m_lost = false;
    int m_ends = 0;
    int m_connectionLost = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kelvora-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // Never destroyed: the process ends in libFuzzer, after Qt's own statics.
    static QApplication* const application = new QApplication(*argc, *argv);
    application->installEventFilter(new HandOverCounter);
    // The offscreen platform's notes on every dialog shown say nothing here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    platform::InitUiThread();
    // The rules below read the game's own words.
    static const i18n::Translation russian(QString::fromLatin1(i18n::OWN_LANGUAGE));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Session session((data[0] & 1) == 0);
    Require(session.Connected());
    std::span<const std::uint8_t> steps(data + 1, size - 1);
    while (!steps.empty()) {
        const std::uint8_t step = steps[0];
        steps = steps.subspan(1);
        if (step < 0x80) {
            const std::size_t length = std::min<std::size_t>(step % 16 + 1, steps.size());
            session.PeerWrites(steps.first(length));
            steps = steps.subspan(length);
        } else if (step <= 0xFD) {
            if (!steps.empty()) {
                session.Fire(steps[0] % 100);
                steps = steps.subspan(1);
            }
        } else if (step == 0xFE) {
            session.Wait();
        } else {
            session.PeerCloses();
            break;
        }
    }
    return 0;
}
