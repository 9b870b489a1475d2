// CMovesBox is the game's move log: one line per resolved shot of either
// side, in order; the newest line is brought into view after each append.
#pragma once

#include "boardtypes.h"
#include "panellist.h"

class CMovesBox : public CPanelList {
public:
    using CPanelList::CPanelList;

    void AppendMove(const MoveRecord& record);
};
