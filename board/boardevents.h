// IBoardEvents is what a board tells the game controller of its input: the
// cell the player fired at, and the ships placed by hand. A board decides
// nothing of the game: the controller answers by calling the board's
// operations, and may do so inside the call.
#pragma once

#include "boardtypes.h"

class IBoardEvents {
public:
    // The player fired at this cell of the aiming enemy board; what the shot
    // does is for the controller to settle.
    virtual void OnShotChosen(CellPos cell) = 0;
    // Hand placement placed ships: the next ship has changed.
    virtual void OnFleetChanged() = 0;

protected:
    ~IBoardEvents() = default;
};

// Hears every event and does nothing: the owner of a board that reports to
// no one.
class QuietBoardEvents : public IBoardEvents {
public:
    void OnShotChosen(CellPos) override {}
    void OnFleetChanged() override {}
};
