// IGameLink is what the game's flow needs of the network layer: the player's
// shot and the answer to the peer's shot sent as the game connection's
// messages, whether this copy serves or plays, and ending that without
// asking. CNetwork implements it; the calls run on the user-interface thread.
#pragma once

#include "boardtypes.h"

class IGameLink {
public:
    // The player's shot at a cell of the peer's board; nothing goes out
    // without a game connection.
    virtual void SendShot(CellPos cell) = 0;
    // The answer to the peer's shot at the own board.
    virtual void SendAnswer(NetAnswer answer) = 0;
    // Serving: a listening socket waits for a player.
    virtual bool HasListeningSocket() const = 0;
    // Playing: a game connection runs.
    virtual bool HasGameSocket() const = 0;
    // Ends what this copy offers or plays, without asking.
    virtual void CloseConnection() = 0;

protected:
    ~IGameLink() = default;
};
