// INetworkOwner is what the network layer reports to the game controller:
// the peer's shot, its answer and its verdict, a peer joined in its role, the
// connection lost, the server failed and why, and the news of the network
// dialog's list and caption. The network layer only reports: it decides no
// shot and no game, and reaches no board. Every call runs on the
// user-interface thread once the worker that read it has gone on, so the
// owner may open a box or end the connection inside it.
#pragma once

#include "boardtypes.h"
#include "peermessages.h"
#include "typedaddress.h"
#include "wire.h"

#include <string>

enum class NetRole { Server, Client };
// How the peer declared the end of a game: whether this player has won.
enum class Verdict { Won, Lost };
// Why a server that was running failed the player.
enum class ServerFailure {
    Accept,      // taking a joining player failed
    Unreachable, // the router opened no port a player from the internet can reach
    Ipv6Closed,  // the same, and this host's IPv6 address stays closed by the router
};

class INetworkOwner {
public:
    // The dial the owner started connected to its server (the connection
    // is open and takes no message before the owner begins the game), or
    // failed, and why.
    virtual void OnConnected() = 0;
    virtual void OnDialFailed(net::DialFailure failure) = 0;
    // A player joined this server: its connection is open and takes no
    // message before the owner begins the game (IGameLink::BeginGame) or
    // turns it away.
    virtual void OnPeerJoined() = 0;
    // The messages of the game connection, as the peer sent them; each may
    // be against the rules, and the owner decides what counts.
    virtual void OnPeerShot(CellPos cell) = 0;
    virtual void OnPeerAnswer(ShotOutcome outcome) = 0;
    virtual void OnPeerVerdict(Verdict verdict) = 0;
    // The game connection ended, by the peer or its system; it is closed.
    virtual void OnConnectionLost() = 0;
    virtual void OnServerFailed(ServerFailure failure) = 0;
    // What a peer that said hello says beyond the game, held to what both
    // hellos name: its hello, once; an offer of another game or an answer
    // to one; a line of talk (UTF-8) that came no faster than lines are
    // shown, and, once after lines came too fast, that some were dropped.
    virtual void OnPeerHello(const net::Hello& hello) = 0;
    virtual void OnPeerRematch(const net::PeerMessage& message) = 0;
    virtual void OnPeerTalk(const std::string& text) = 0;
    virtual void OnPeerTalkDropped() = 0;
    // This side's offer of another game had no answer in time.
    virtual void OnRematchUnanswered() = 0;

    // The server table changed: the network dialog's list shows it anew.
    virtual void OnServersChanged() = 0;
    // This host's address as a friend would type it, for the network
    // dialog's caption.
    virtual void OnHostAddress(const std::string& address) = 0;

protected:
    ~INetworkOwner() = default;
};

// What one message of the game connection reports to owner, the same for
// the network layer and for anything else that reads the protocol: the
// peer's shot, answer or verdict; the disconnect byte ends the connection;
// a message that means nothing reports nothing.
void ReportPeerMessage(INetworkOwner& owner, const net::WireAction& action);
// The same for a message beyond the game that the agreement took (a line of
// talk as it is, whatever its rate).
void ReportPeerExtension(INetworkOwner& owner, const net::PeerMessage& message);
