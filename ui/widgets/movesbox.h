// CMovesBox is the game's move log: one line per resolved shot of either
// side, in order; the newest line is in view after each append, and stays
// there while the list is laid out again (as it is when first shown).
#pragma once

#include "boardtypes.h"
#include "panellist.h"

class CMovesBox : public CPanelList {
public:
    CMovesBox(platform::Window* parent, const QRect& rect);

    void AppendMove(const MoveRecord& record);
};
