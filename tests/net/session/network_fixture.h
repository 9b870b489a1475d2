// The network layer inside the real main window, on 127.0.0.1 with ports of
// its own, against a peer that writes and reads the game connection's bytes
// itself: the fixture, the bytes of the wire and the texts the player sees.
#pragma once

#include "loopback_peer.h"
#include "main_window_fixture.h"
#include "networkdlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nettest {

using namespace networkdialog;

using Strings = std::vector<std::string>;

constexpr std::uint8_t RESULT = 0x88;
constexpr std::uint8_t GAME_LOST = 0x7B;
constexpr std::uint8_t GAME_WON = 0x7C;
constexpr std::uint8_t DISCONNECT = 0x7D;
// The result codes after RESULT.
constexpr std::uint8_t CODE_MISS = 0x7D;
constexpr std::uint8_t CODE_WOUND = 0x7E;
constexpr std::uint8_t CODE_KILL = 0x7F;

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
        ASSERT_TRUE(
            PumpUntil([this] { return Window().Controller().Mode() == GameMode::Network; }));
        TakeShown();
    }

    // The window connects to the peer at the typed address.
    void JoinPeer() {
        Peer().Serve();
        Press(ID_MANUAL);
        Type("127.0.0.1");
        Press(ID_ADDRESS_YES);
        ASSERT_TRUE(Peer().Accept());
        ASSERT_TRUE(DialEnds());
        TakeShown();
    }

    // The dial the window began has connected or failed, and said so.
    bool DialEnds() {
        return PumpUntil([this] { return !Dialog().IsDialing(); });
    }

    // A click on the enemy board's cell; the peer reads the shot.
    void Fire(int row, int col) {
        Window().EnemyField().Board().OnLeftButton({col, row});
        ASSERT_EQ(Peer().Read(2),
                  (Bytes{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}));
    }

    // Nine of the enemy's ten ships are sunk, one shot each.
    void SinkNineShips() {
        for (int i = 0; i < 9; ++i) {
            Fire(APART[i][0], APART[i][1]);
            Peer().Write({RESULT, CODE_KILL});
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

    LoopbackPorts m_ports;
    NetworkConfig m_config = m_ports.Config();
    std::optional<LoopbackPeer> m_peer;
};

} // namespace nettest
