#include "hidingreadout.h"

#include "fleethabits.h"
#include "fleetsampler.h"
#include "shipshapes.h"
#include "uniformfleet.h"

#include <algorithm>

namespace {

// Enough fleets drawn for the odds to settle to a few per cent, and the same
// every time for the same history.
constexpr int DRAWS = 6000;
constexpr std::uint64_t SEED = 23;

} // namespace

// The newest fleets are held out of what is learnt and the odds are tried on
// them, as the computer meets the player's next fleet: fleets tried on what
// was learnt from them would flatter any history.
HidingReadout ReadHidingHabits(const FleetHistory& history) {
    HidingReadout readout;
    readout.fleets = static_cast<int>(history.fleets.size());
    if (readout.fleets < HIDING_FLEETS_NEEDED) {
        return readout;
    }
    const auto tried = std::min<std::size_t>(HIDING_FLEETS_TRIED, history.fleets.size() / 3);
    const auto learntFrom = static_cast<std::ptrdiff_t>(history.fleets.size() - tried);
    const FleetHistory older{{history.fleets.begin(), history.fleets.begin() + learntFrom}};
    const std::optional<FleetHabits> habits = LearnFleetHabits(older);
    if (!habits) {
        return readout;
    }
    SeenSea open;
    open.afloat = FLEET_SHIPS_OF_LENGTH;
    FastRandom random(SEED);
    const DeckDensity learnt =
        EstimateDeckDensity(open, {habits->places, habits->spacing}, DRAWS, random);
    const CellWeights uniform = UniformDeckDensity();
    double expected = 0.0;
    double byChance = 0.0;
    for (auto fleet = history.fleets.begin() + learntFrom; fleet != history.fleets.end(); ++fleet) {
        fleet->ForEach([&](int cell) {
            const auto at = static_cast<std::size_t>(cell);
            expected += learnt.weight[at] / learnt.total;
            byChance += uniform[at];
        });
    }
    readout.lift = expected / byChance;
    readout.verdict =
        readout.lift >= HIDING_READABLE_LIFT ? HidingVerdict::Readable : HidingVerdict::NotReadable;
    return readout;
}
