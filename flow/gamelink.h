// IGameLink is what the game's flow needs of the network layer: serving and
// connecting, the player's shot and the answer to the peer's shot sent as
// the game connection's messages, the game's end, and ending all that
// without asking. It asks the player nothing and checks no rule of the game:
// the controller does both first. CNetwork implements it; the calls run on
// the user-interface thread.
#pragma once

#include "boardtypes.h"
#include "peermessages.h"
#include "typedaddress.h"

enum class NetResult {
    Done,
    Failed,
    Dialing, // a connection is being made; the owner hears how it ends
};

#include <string>

class IGameLink {
public:
    // Serves a game; with openRouterPorts the home router is asked to
    // forward the game's ports to this host while it serves.
    virtual NetResult CreateServer(bool openRouterPorts) = 0;
    // Connecting to a row of the server table, or to a server the player
    // typed: Dialing while the window keeps running and the name is
    // resolved and the addresses are tried, until the owner hears that it
    // connected or failed (INetworkOwner); Failed when it could not even
    // begin. One dial at a time: a new one ends the one before.
    virtual NetResult ConnectToServer(int index) = 0;
    virtual NetResult ConnectToTyped(const net::TypedServer& typed) = 0;
    // The dial under way is given up, and its owner hears nothing of it;
    // CloseConnection gives it up too.
    virtual void CancelDial() = 0;
    // The player who joined this server is kept: the server leaves the
    // group's lists.
    virtual void KeepJoinedPeer() = 0;
    // The player who joined this server is turned away: the connection
    // closes without a byte, and the server waits on.
    virtual void TurnAwayJoinedPeer() = 0;
    // The connection's messages are taken from now on.
    virtual void BeginGame() = 0;

    // The player's shot at a cell of the peer's board; nothing goes out
    // without a game connection.
    virtual void SendShot(CellPos cell) = 0;
    // What the peer's shot at the own board did.
    virtual void SendAnswer(ShotOutcome outcome) = 0;
    // The game is won or lost: nothing more of it is sent, and its silence is
    // no longer watched. With tellPeerItLost the peer is told so first.
    virtual void DecideGame(bool tellPeerItLost) = 0;

    // What the peer of the game connection speaks beyond the game's
    // messages: nothing until both sides have said hello.
    virtual bool PeerSpeaks(net::PeerFeature feature) const = 0;
    // The peer's hello, once it has come (its name is Windows-1251).
    virtual const std::optional<net::Hello>& PeerHello() const = 0;
    // A message beyond the game's, in a write of its own; nothing goes to a
    // peer that does not speak it. An offer of another game that has no
    // answer in time is reported (INetworkOwner::OnRematchUnanswered).
    virtual void SendPeerMessage(const net::PeerMessage& message) = 0;

    // Serving: a listening socket waits for a player.
    virtual bool HasListeningSocket() const = 0;
    // Playing: a game connection runs.
    virtual bool HasGameSocket() const = 0;
    // The address of the game connection's peer; empty without one.
    virtual std::string PeerAddress() const = 0;
    // Ends what this copy offers or plays, without asking.
    virtual void CloseConnection() = 0;

protected:
    ~IGameLink() = default;
};
