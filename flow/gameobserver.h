// IGameObserver hears each game the controller runs: its start, the
// resolved shots of either side in order, and its end with both sides'
// tallies as the boards count them (the shot that ends a game may be told
// after its end, or not at all on the network). A game that starts while
// another has had no end abandons that one. The controller tells it on the
// user-interface thread, after the player has seen what it tells about.
#pragma once

#include "boardtypes.h"
#include "cellset.h"
#include "computerlevel.h"
#include "gamerecord.h"

#include <string>

inline Opponent LevelOpponent(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Easy:
        return Opponent::Easy;
    case ComputerLevel::Hard:
        return Opponent::Hard;
    case ComputerLevel::Normal:
        break;
    }
    return Opponent::Normal;
}

struct GameOpening {
    Opponent opponent = Opponent::Normal;
    std::string
        peer; // the network peer's name (Windows-1251) or address; empty against the computer
    bool playerFirst = true;
    CellSet fleet; // the player's
};

class IGameObserver {
public:
    virtual void OnGameStarted(const GameOpening& opening) = 0;
    virtual void OnShot(const MoveRecord& move) = 0;
    // The network peer of the game being played has said its name (or
    // again its address), in Windows-1251, after the game began.
    virtual void OnPeerNamed(const std::string& peer) = 0;
    // Won or lost, after the end's box has closed, or before the next game's
    // start when that game starts while the box is still open.
    virtual void OnGameEnded(Outcome outcome, const SideTally& player,
                             const SideTally& opposing) = 0;

protected:
    ~IGameObserver() = default;
};
