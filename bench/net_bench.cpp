// A shot's round trip between two copies of the network layer on loopback,
// in one process: the shot's two bytes out, the peer's receive thread and
// its board's answer on the user-interface thread, the answer's way back and
// its result on the shooter's board. Against it, a bare TCP ping-pong of two
// bytes on the same path. Prints one line per figure.
#include "board.h"
#include "messagebox.h"
#include "network.h"
#include "sockets.h"
#include "uithread.h"

#include <QApplication>
#include <QEventLoop>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <span>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SHOTS = 5000;
constexpr int PINGS = 20000;

// The boards of one copy, without windows; the owner answers only what a
// round trip needs, as the controller would: the side shot at answers every
// shot, and the shooter marks every answer.
class BenchOwner : public INetworkOwner {
public:
    explicit BenchOwner(const NetworkConfig& config) : m_network(*this, config) {
        m_own.SetMode(BoardMode::OwnBoard);
        m_enemy.SetMode(BoardMode::EnemyBoard);
    }

    void Fire(CellPos cell) {
        if (m_enemy.AwaitAnswerAt(cell)) {
            m_network.SendShot(cell);
        }
    }

    void OnConnected() override { m_dialEnded = true; }
    void OnDialFailed(net::DialFailure) override { m_dialEnded = true; }
    void OnPeerJoined() override {
        m_network.KeepJoinedPeer();
        m_network.BeginGame();
    }
    void OnPeerShot(CellPos cell) override { m_network.SendAnswer(m_own.TakePeersShot(cell)); }
    void OnPeerAnswer(ShotOutcome outcome) override { m_enemy.TakeAnswer(outcome); }
    void OnPeerVerdict(Verdict) override {}
    void OnConnectionLost() override {}
    void OnServerFailed(ServerFailure) override {}
    void OnServersChanged() override {}
    void OnHostAddress(const std::string&) override {}
    void OnPeerHello(const net::Hello&) override {}
    void OnPeerRematch(const net::PeerMessage&) override {}
    void OnPeerTalk(const std::string&) override {}
    void OnPeerTalkDropped() override {}
    void OnRematchUnanswered() override {}

    CNetwork m_network;
    bool m_dialEnded = false;
    CBoard m_own;
    CBoard m_enemy;
};

void PumpUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

NetworkConfig Config() {
    NetworkConfig config;
    config.discoveryPort = 20700;
    config.gamePort = 20701;
    config.knockPort = 20699;
    config.address = platform::ADDRESS_LOOPBACK;
    return config;
}

// Shots at every cell in turn; the peer's sea is empty, so each is a miss.
double ShotRoundTripMicros(BenchOwner& shooter) {
    CBoard& enemy = shooter.m_enemy;
    const auto start = Clock::now();
    for (int i = 0; i < SHOTS; ++i) {
        const int cell = i % (BOARD_SIZE * BOARD_SIZE);
        if (cell == 0) {
            enemy.Clear();
        }
        const int shots = enemy.Shots();
        shooter.Fire({cell % BOARD_SIZE, cell / BOARD_SIZE});
        PumpUntil([&] { return enemy.Shots() == shots + 1; });
    }
    const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    return elapsed.count() / SHOTS;
}

// The stream may cut two bytes into two reads.
void ReceiveTwo(const platform::Socket& socket, std::array<std::uint8_t, 2>& bytes,
                const platform::StopSignal& stop) {
    std::size_t got = 0;
    while (got < bytes.size()) {
        const int read = platform::Receive(socket, std::span(bytes).subspan(got), stop);
        if (read <= 0) {
            return;
        }
        got += static_cast<std::size_t>(read);
    }
}

double PingPongMicros() {
    platform::Socket listener = platform::OpenTcp();
    platform::Bind(listener, platform::ADDRESS_LOOPBACK, 0);
    platform::Listen(listener, 1);
    platform::Socket client = platform::OpenTcp();
    platform::Connect(client, platform::ADDRESS_LOOPBACK, platform::LocalPort(listener), 2000);
    platform::Socket server;
    platform::HostAddress peer;
    platform::AcceptPending(listener, 2000, server, peer);
    platform::SetNoDelay(client);
    platform::SetNoDelay(server);
    platform::StopSignal stop;
    std::thread echo([&] {
        std::array<std::uint8_t, 2> bytes{};
        for (int i = 0; i < PINGS; ++i) {
            ReceiveTwo(server, bytes, stop);
            platform::Send(server, bytes);
        }
    });
    const std::array<std::uint8_t, 2> ping{4, 7};
    std::array<std::uint8_t, 2> pong{};
    const auto start = Clock::now();
    for (int i = 0; i < PINGS; ++i) {
        platform::Send(client, ping);
        ReceiveTwo(client, pong, stop);
    }
    const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    echo.join();
    return elapsed.count() / PINGS;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InitUiThread();
    platform::SetMessageBoxHandler(
        [](const QString&, QMessageBox::StandardButtons) { return QMessageBox::Ok; });

    // A datagram to a port that two sockets share reaches the one bound last:
    // the server starts second so that the knock reaches it.
    BenchOwner client(Config());
    client.m_network.StartNetwork();
    BenchOwner server(Config());
    server.m_network.StartNetwork();
    const bool dialing =
        server.m_network.CreateServer() == NetResult::Done &&
        client.m_network.ConnectToTyped({"127.0.0.1", std::nullopt}) == NetResult::Dialing;
    if (dialing) {
        PumpUntil([&] { return client.m_dialEnded; });
    }
    if (!client.m_network.HasGameSocket()) {
        std::printf("the two copies could not connect\n");
        return 1;
    }
    client.m_network.BeginGame();
    PumpUntil([&] { return server.m_network.HasGameSocket(); });

    const double shot = ShotRoundTripMicros(server);
    const double ping = PingPongMicros();
    std::printf("shot round trip between two copies: %.1f us (%d shots)\n", shot, SHOTS);
    std::printf("bare TCP ping-pong of two bytes:    %.1f us (%d round trips)\n", ping, PINGS);
    std::printf("the game's share of a shot:         %.1f us\n", shot - ping);

    client.m_network.CloseConnection();
    server.m_network.CloseConnection();
    return 0;
}
