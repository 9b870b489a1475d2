/*
 * Picks at random among the cells beside seen hits, or among the unknown cells when there are
 * none.
 */
#include "easycomputer.h"

#include "seensea.h"

CellPos CEasyComputer::NextShot(const ITargetCells& board) {
    const SeenSea sea = ReadSeenSea(board);
    CellSet choices = sea.Unknown();
    if (const CellSet beside = BesideHits(sea); !beside.Empty()) {
        choices = beside;
    }
    return CellAt(choices.Nth(m_random.Below(choices.Count())));
}
