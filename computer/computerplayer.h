// The computer as a player: it chooses the cell the computer fires at next
// from what it may read of the player's board, and is told what each
// of its shots did. One class stands behind it per level of play.
//
// A player's memory lasts one game: each game against the computer gets a new
// player, so games and kinds of player never share state. A player knows no
// window and no clock; one that draws random numbers is given its seed, so a
// test replays its game exactly.
#pragma once

#include "board.h"

#include <cstdint>

// How much of the board a player reads when it chooses a shot.
enum class Sight {
    PlayersView, // what a player sees: intact decks and the ring of a placed ship read as water
    TrueCodes,   // every cell as it is, intact decks included
};

// The board a player fires at, read-only, as its sight allows.
class ITargetCells {
public:
    virtual CellCode CodeAt(CellPos cell) const = 0;

protected:
    ~ITargetCells() = default;
};

class IComputerPlayer {
public:
    virtual ~IComputerPlayer() = default;

    virtual Sight GetSight() const = 0;
    // The cell to fire at; called only while the board has a cell open to
    // the computer, and the chosen cell is one of them.
    virtual CellPos NextShot(const ITargetCells& board) = 0;
    // What the shot at cell did, the one NextShot chose last.
    virtual void Notify(CellPos cell, ShotOutcome outcome) = 0;
};
