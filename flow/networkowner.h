// INetworkOwner is what the network layer needs of the game controller: its two
// boards, the changes of game mode and turn that a connection brings, the
// network dialog's list and caption, and the ends of a game that the peer
// declares. The network layer calls it on the user-interface thread only.
#pragma once

#include "board.h"

#include <string>

enum class NetRole { Server, Client };
// How the peer declared the end of a game: whether this player has won.
enum class Verdict { Won, Lost };

class INetworkOwner {
public:
    virtual CBoard& OwnBoard() = 0;
    virtual CBoard& EnemyBoard() = 0;

    // A server was created: no game runs while it waits for a player.
    virtual void OnServerCreated() = 0;
    // A connection was made: a network game runs, both boards play over the
    // network, and the server has the first turn.
    virtual void OnConnected(NetRole role) = 0;
    // The connection was lost: no game runs, and neither board plays over
    // the network or takes clicks.
    virtual void OnConnectionLost() = 0;
    // A network game runs and the peer has the turn.
    virtual bool IsPeersTurn() const = 0;
    // All ten ships of the player's fleet are placed: a game may start.
    virtual bool HasWholeFleet() const = 0;
    // The peer declared the end of the game.
    virtual void OnVerdict(Verdict verdict) = 0;
    // Serving or connected changed: the status strip changes.
    virtual void OnStatusChanged() = 0;
    // A connection was accepted: the boards make ready for a new game.
    virtual void OnNewNetworkGame() = 0;

    // Shows the server table in the network dialog's list.
    virtual void FillServerList() = 0;
    virtual void HideNetworkDialog() = 0;
    // This host's address in dotted form, for the network dialog's caption.
    virtual void ShowHostAddress(const std::string& dotted) = 0;

protected:
    ~INetworkOwner() = default;
};
