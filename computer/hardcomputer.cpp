#include "hardcomputer.h"

#include "seensea.h"

CellPos CHardComputer::NextShot(const ITargetCells& board) {
    const SeenSea sea = ReadSeenSea(board);
    // A wounded ship is finished before the hunt goes on: its ring tells more
    // than a shot elsewhere, and the likeliest cells lie beside its hits.
    const CellSet beside = BesideHits(sea);
    const CellSet unknown = beside.Empty() ? sea.Unknown() : beside;
    const CellWeights chances = m_styles.DeckChances(sea, DRAWS_PER_SHOT, m_random);
    int best = -1;
    double bestChance = 0.0;
    unknown.ForEach([&](int cell) {
        const double chance = chances[static_cast<std::size_t>(cell)];
        if (chance > bestChance) {
            best = cell;
            bestChance = chance;
        }
    });
    // No agreeing fleet was drawn: any of the cells will do.
    if (best < 0) {
        best = unknown.Nth(m_random.Below(unknown.Count()));
    }
    return CellAt(best);
}
