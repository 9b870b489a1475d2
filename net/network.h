// CNetwork is the network layer of one running game: the discovery socket
// with its thread, the server's listening socket with its accepting thread,
// the game connection with its receive thread, the peer's and this host's addresses and the server
// table. It lives from the main window's start-up to its shutdown and is used on the user-interface
// thread only. Its workers never touch boards, controller, windows or the server table: they hand
// each action and its event to the user-interface thread and wait, so every socket and the server
// table, which the network dialog lists, change on that thread only.
#pragma once

#include "net/connection.h"
#include "net/discoverysocket.h"
#include "net/listener.h"
#include "net/networkowner.h"
#include "net/servertable.h"
#include "platform/sockets.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// NoFleet: the player's fleet is not whole, so no game may start; nothing was sent.
enum class NetResult { Done, Declined, Failed, NoFleet };

// Where copies meet; the defaults are the game's own.
struct NetworkConfig {
    std::uint16_t discoveryPort = platform::PORT_DISCOVERY;
    std::uint16_t gamePort = platform::PORT_GAME;
    std::uint16_t knockPort = platform::PORT_KNOCK;
    platform::Ipv4 group = platform::GROUP_ALL_HOSTS;
    // This host's address; 0 takes that of the interface that carries the group.
    platform::Ipv4 address = 0;
};

class CNetwork {
public:
    explicit CNetwork(INetworkOwner& owner, const NetworkConfig& config = {});
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;
    ~CNetwork();

    // Finds this host's address, opens the discovery socket with its thread
    // and asks the servers already running to announce themselves.
    void StartNetwork();
    // Ends both kinds of thread and closes every socket.
    void StopNetwork();
    // Ends what this copy offers or plays, without asking: a listening socket
    // is withdrawn from the group, a game connection gets the disconnect byte.
    void CloseConnection();

    // Each first requires a whole fleet, then asks whether a running
    // connection may end.
    NetResult CreateServer();
    // index is a row of the server table.
    NetResult ConnectToServer(int index);
    NetResult ConnectToAddress(platform::Ipv4 address);
    // Messages of the connection are taken from now on; the connection's new
    // game has started with the owner's OnNewNetworkGame.
    void BeginGame();

    // Empties the server table and collects the answers to a new query for
    // two seconds.
    void RefreshServers();
    int ServerCount() const { return m_servers.Count(); }
    std::vector<std::string> ServerNames() const { return m_servers.Names(); }

    // The player's shot at a cell of the peer's board, and the answer to the
    // peer's shot, as the game connection's messages.
    void SendShot(CellPos cell);
    void SendAnswer(NetAnswer answer);
    // One send on the game connection; -1 when there is none, or when its
    // game is decided: then only the disconnect byte goes out.
    int SendToPeer(const net::WireMessage& message);
    // One datagram of one byte to the group; 0 or -1.
    int SendToGroup(std::uint8_t byte);
    // Lets n seconds pass without taking the player's input; the workers'
    // actions run meanwhile.
    static void WaitSeconds(int n);

    bool HasListeningSocket() const { return m_listener != nullptr; }
    bool HasGameSocket() const { return m_game != nullptr; }
    platform::Ipv4 OwnAddress() const { return m_ownAddress; }

private:
    bool IsUsable() const { return m_ownAddress != 0 && m_discovery != nullptr; }
    bool IsOwnAddress(platform::Ipv4 address) const;
    // The question before a running connection is replaced; false on No.
    bool MayEndConnection() const;
    // knock sends one knock: the bytes sent, or -1.
    NetResult ConnectByKnock(platform::Ipv4 server, std::function<int()> knock);
    void KnockAgain();
    void StopKnocking();
    platform::Socket ConnectWithRetries(platform::Ipv4 server) const;
    void StartGame(platform::Socket socket, platform::Ipv4 peer);
    void SetAsideConnection();
    void CloseListener();
    void RetireEnded();

    // The discovery thread's datagrams.
    void OnDatagram(std::span<const std::uint8_t> datagram, const platform::Sender& from);
    void AnswerQuery(const platform::Sender& from);
    // The listener's thread has accepted a connection, or failed to.
    void OnAccepted(int result, platform::Socket accepted, platform::Ipv4 peer);

    // The receive thread's messages.
    bool OnPeerMessage(net::CConnection& connection, const net::WireMessage& message);
    bool AwaitsResult(const net::CConnection& connection) const;
    bool TakesShot(const net::CConnection& connection) const;
    void OnShotTaken(net::CConnection& connection);
    void OnGameDecided(net::CConnection& connection, Verdict verdict);
    void SendGameLost(net::CConnection& connection);
    void LoseConnection(net::CConnection& connection);

    INetworkOwner& m_owner;
    const NetworkConfig m_config;
    platform::Ipv4 m_ownAddress = 0;
    platform::Ipv4 m_peer = 0;
    std::string m_serverName; // announced while serving
    net::ServerTable m_servers;
    std::shared_ptr<net::CDiscoverySocket> m_discovery;
    std::shared_ptr<net::CListener> m_listener;
    std::shared_ptr<net::CConnection> m_game;
    // The knock repeated after connecting, a few times.
    QTimer m_knockTimer;
    std::function<int()> m_knockAgain;
    int m_knocksLeft = 0;
    // Connections and listeners this side ended whose threads have not yet ended.
    std::vector<std::shared_ptr<net::CConnection>> m_ended;
    std::vector<std::shared_ptr<net::CListener>> m_endedListeners;
};
