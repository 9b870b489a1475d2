// CNetwork is the network layer of one running game: the discovery socket
// with its thread (IPv4, the local segment), the IPv6 knock socket with its
// thread, the server's dual-stack listening socket with its accepting
// thread, the router's ports opened for a server on request, the dial to a
// server with its thread, the game connection with its receive thread, the
// peer's and this host's addresses and the server table. It lives from the main window's start-up
// to its shutdown and is used on the user-interface thread only. Its workers never touch boards,
// controller, windows or the server table: they hand each action and its event to the
// user-interface thread and wait, so every socket and the server table, which the network dialog
// lists, change on that thread only. It reports what happened to its owner and decides nothing of
// the game; each report reaches the owner after the worker that read it has gone on, so no box
// opens while a worker waits.
#pragma once

#include "agreement.h"
#include "connection.h"
#include "dial.h"
#include "dialer.h"
#include "discoverysocket.h"
#include "gamelink.h"
#include "listener.h"
#include "networkowner.h"
#include "routerports.h"
#include "servertable.h"
#include "sockets.h"
#include "talkrate.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Where copies meet; the defaults are the game's own.
struct NetworkConfig {
    std::uint16_t discoveryPort = platform::PORT_DISCOVERY;
    std::uint16_t gamePort = platform::PORT_GAME;
    std::uint16_t knockPort = platform::PORT_KNOCK;
    platform::Ipv4 group = platform::GROUP_ALL_HOSTS;
    // This host's address; 0 takes that of the interface that carries the group.
    platform::Ipv4 address = 0;
    // How typed names are looked up.
    platform::LookUp lookUp = platform::ResolveHost;
    // How long an offer of another game waits for its answer.
    std::chrono::milliseconds offerWait = std::chrono::seconds(60);
};

class CNetwork final : public IGameLink {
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
    void CloseConnection() override;

    // Each ends what ran first. A dial runs on a worker of its own, and its
    // end reaches the owner as a report.
    NetResult CreateServer(bool openRouterPorts = false) override;
    NetResult ConnectToServer(int index) override;
    NetResult ConnectToTyped(const net::TypedServer& typed) override;
    void CancelDial() override;
    bool IsDialing() const { return m_dial != nullptr; }
    void KeepJoinedPeer() override;
    void TurnAwayJoinedPeer() override;
    void BeginGame() override;

    // The player's name for the hello of the next connections (Windows-1251,
    // as the champions table holds it).
    void SetPlayerName(std::string_view name) { m_playerName = net::HelloName(name); }
    bool PeerSpeaks(net::PeerFeature feature) const override;
    const std::optional<net::Hello>& PeerHello() const override;
    void SendPeerMessage(const net::PeerMessage& message) override;

    // Asks the servers on the network to announce themselves and collects
    // their answers for a moment, while the window runs on; then the answers
    // become the server table, and the owner hears that it changed.
    void RefreshServers();
    bool IsRefreshing() const { return m_refreshEnd.isActive(); }
    int ServerCount() const { return m_servers.Count(); }
    std::span<const net::ServerEntry> Servers() const { return m_servers.Entries(); }

    // The player's shot at a cell of the peer's board, and the answer to the
    // peer's shot, as the game connection's messages.
    void SendShot(CellPos cell) override;
    void SendAnswer(ShotOutcome outcome) override;
    void DecideGame(bool tellPeerItLost) override;
    // One send on the game connection; -1 when there is none, or when its
    // game is decided: then only the disconnect byte goes out.
    int SendToPeer(const net::WireMessage& message);
    // One datagram of one byte to the group; 0 or -1.
    int SendToGroup(std::uint8_t byte);

    bool HasListeningSocket() const override { return m_listener != nullptr; }
    bool HasGameSocket() const override { return m_game != nullptr; }
    std::string PeerAddress() const override { return m_game ? m_peer.ToText() : std::string(); }

private:
    bool HasLanDiscovery() const { return m_ownAddress != 0 && m_discovery != nullptr; }
    // This host has an address a player can reach it at.
    bool HasAnAddress() const { return HasLanDiscovery() || !m_ownIpv6.IsEmpty(); }
    bool IsOwnAddress(platform::Ipv4 address) const;
    // The address a friend types to reach this host: the router's outer
    // address once its ports are open (with the port it forwards when that
    // is not the game's), a global IPv6 address the router is known to let
    // players in at, else the address on the local network (or the IPv6
    // address of a host that has no other).
    std::string FriendAddress() const;
    // knock sends one knock: the bytes sent, or -1. The game has connected to
    // server; the knock is repeated a while.
    void Connected(platform::Socket socket, const platform::HostAddress& server,
                   std::function<int()> knock);
    // knock, when given, knocks for the connection the attempt makes.
    void Dial(net::CDial::Attempt attempt, std::function<int()> knock);
    void OnDialed(net::Dialed dialed, std::function<int()> knock);
    void KnockAgain();
    void StopKnocking();
    void StartGame(platform::Socket socket, const platform::HostAddress& peer);
    void SetAsideConnection();
    void CloseListener();
    void RetireEnded();

    // The router's answer to opening the ports.
    void OnRouterPorts(const platform::RouterMapping& mapping);

    // The discovery thread's datagrams.
    void OnDatagram(std::span<const std::uint8_t> datagram, const platform::Sender& from);
    // Over IPv6 only knocks come: discovery stays on the local IPv4 segment.
    void OnIpv6Datagram(std::span<const std::uint8_t> datagram, const platform::Sender& from);
    void AnswerQuery(const platform::Sender& from);
    void HeardInRefresh(std::string name, platform::Ipv4 address);
    void EndRefresh();
    // The listener's thread has taken a player's connection, or failed to.
    void OnAccepted(int result, platform::Socket accepted, const platform::HostAddress& peer);

    // The receive thread's messages.
    bool OnPeerMessage(net::CConnection& connection, const net::WireMessage& message);
    // peerlink.cpp: what the peer says beyond the game.
    void SayHello();
    void OnPeerExtension(net::CConnection& connection, const net::PeerMessage& message);
    void OnPeerTalk(const net::TalkLine& line);
    void LoseConnection();

    // Runs report on the user-interface thread once the worker that asked
    // for it has gone on, unless the network stopped meanwhile.
    void Report(std::function<void()> report);
    // The same, and only while the game connection of now runs.
    void ReportOfGame(std::function<void()> report);

    INetworkOwner& m_owner;
    const NetworkConfig m_config;
    bool m_running = false; // from StartNetwork to StopNetwork
    platform::Ipv4 m_ownAddress = 0;
    platform::HostAddress m_ownIpv6;
    platform::HostAddress m_peer;
    std::string m_serverName; // announced while serving
    net::ServerTable m_servers;
    // The answers of the refresh under way, which become m_servers at its
    // end, so the list a player picks from does not change under the pick.
    net::ServerTable m_heard;
    QTimer m_refreshEnd;
    std::shared_ptr<net::CDiscoverySocket> m_discovery;
    std::shared_ptr<net::CDiscoverySocket> m_ipv6Knocks;
    std::shared_ptr<net::CListener> m_listener;
    std::shared_ptr<net::CRouterPorts> m_routerPorts;
    platform::HostAddress m_routerAddress; // outer address of the open ports
    std::uint16_t m_routerPort = 0;        // where it forwards the game port from
    bool m_ipv6Open = false;               // the router lets players in at m_ownIpv6
    std::shared_ptr<net::CConnection> m_game;
    std::shared_ptr<net::CDial> m_dial; // the dial under way
    // What the peer of m_game speaks beyond the game, from the hellos.
    std::optional<net::CAgreement> m_agreement;
    std::string m_playerName;
    net::CTalkRate m_talkRate; // of the peer's lines
    // Runs while an offer of another game waits for its answer.
    QTimer m_offerTimer;
    // Grows with each game connection opened or set aside.
    std::uint64_t m_gameNumber = 0;
    QObject m_reports; // the receiver of the reports on their way
    // The knock repeated after connecting, a few times.
    QTimer m_knockTimer;
    std::function<int()> m_knockAgain;
    int m_knocksLeft = 0;
    // Connections and listeners this side ended whose threads have not yet ended.
    std::vector<std::shared_ptr<net::CConnection>> m_ended;
    std::vector<std::shared_ptr<net::CListener>> m_endedListeners;
    std::vector<std::shared_ptr<net::CRouterPorts>> m_endedRouterPorts;
    std::vector<std::shared_ptr<net::CDial>> m_endedDials;
};
