// IBoardEvents is how a board reports what happened on it to the game controller:
// one call per kind of happening, each with the values it concerns. Every
// call is synchronous: the board waits until it was handled, so a record on
// the board's stack stays valid, and the owner may call back into the board
// (a computer turn runs inside the click that ended the player's).
#pragma once

#include "boardtypes.h"

class IBoardEvents {
public:
    // A resolved shot for the move log.
    virtual void OnMove(const MoveRecord& move) = 0;
    // The player fired at this cell of the network opponent's board: the
    // board now awaits the answer.
    virtual void OnShotFired(CellPos cell) = 0;
    // The network opponent's shot at the own board is resolved: the answer
    // goes back to the peer.
    virtual void OnShotAnswered(NetAnswer answer) = 0;
    // A ship sank: the counters under the boards change.
    virtual void OnKillsChanged() = 0;
    // The player missed the computer's fleet: the computer fires now.
    virtual void OnComputerTurn() = 0;
    // The opponent's last ship sank.
    virtual void OnWon() = 0;
    // The computer sank the player's last ship.
    virtual void OnLost() = 0;
    // The network opponent sank the player's last ship; the peer declares
    // the end.
    virtual void OnFleetLost() = 0;
    // The network opponent missed: the player fires next.
    virtual void OnYourTurn() = 0;
    // The player's network shot missed: the opponent fires next.
    virtual void OnTurnPassed() = 0;
    // Hand placement placed ships: the next ship has changed.
    virtual void OnFleetChanged() = 0;

protected:
    ~IBoardEvents() = default;
};

// Hears every event and does nothing: the owner of a board that reports to
// no one, and a base for a listener that cares about a few events only.
class QuietBoardEvents : public IBoardEvents {
public:
    void OnMove(const MoveRecord&) override {}
    void OnShotFired(CellPos) override {}
    void OnShotAnswered(NetAnswer) override {}
    void OnKillsChanged() override {}
    void OnComputerTurn() override {}
    void OnWon() override {}
    void OnLost() override {}
    void OnFleetLost() override {}
    void OnYourTurn() override {}
    void OnTurnPassed() override {}
    void OnFleetChanged() override {}
};
