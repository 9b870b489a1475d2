/*
 * Checks the verdict on whether a player's past fleets show a habit of hiding. Histories are built
 * as one fleet repeated or as fleets drawn by a layout function, and ReadHidingHabits must find a
 * habit in the first kind and in edge layouts, but none in fleets laid anywhere. Too short a
 * history gets a verdict of its own.
 */
#include "fleetlayouts.h"
#include "hidingreadout.h"
#include "recorded_games.h"
#include "shipshapes.h"

#include <gtest/gtest.h>

namespace {

FleetHistory Repeated(CellSet fleet, int games) {
    return FleetHistory{std::vector<CellSet>(static_cast<std::size_t>(games), fleet)};
}

// Fleets laid anywhere: each ship, longest first, on a place drawn among all
// those still free.
CellSet FleetAnywhere(FastRandom& random) {
    // A fleet that leaves no room for a later ship is thrown away whole and begun again.
    for (;;) {
        CellSet decks;
        // Holds each placed ship with the ring of cells around it, so that the next ones cannot
        // touch it.
        CellSet taken;
        bool stuck = false;
        for (int length = LONGEST_SHIP; length >= 1 && !stuck; --length) {
            for (int ship = 0; ship < FLEET_SHIPS_OF_LENGTH[static_cast<std::size_t>(length)];
                 ++ship) {
                // A ship of one deck lies the same both ways, so no random number is spent on it.
                const Lie lie = length > 1 && random.Next() % 2 == 1 ? Lie::Upright : Lie::Lying;
                const CellSet anchors = ShipShapes::Get().FreeAnchors(length, lie, ~taken);
                if (anchors.Empty()) {
                    stuck = true;
                    break;
                }
                // The remainder gives a place from 0 to Count() - 1. The check for no anchors must
                // come first, or this would divide by zero.
                const int anchor = anchors.Nth(
                    static_cast<int>(random.Next() % static_cast<unsigned>(anchors.Count())));
                const ShipPlace& place = ShipShapes::Get().At(length, lie, anchor);
                decks |= place.decks;
                taken |= place.withRing;
            }
        }
        if (!stuck) {
            return decks;
        }
    }
}

// games fleets, each laid anew by lay.
FleetHistory Laid(CellSet (*lay)(FastRandom&), int games) {
    FleetHistory history;
    // A fixed seed gives the same fleets on each run, so the verdicts below do not change by
    // chance.
    FastRandom random(3);
    for (int i = 0; i < games; ++i) {
        history.fleets.push_back(lay(random));
    }
    return history;
}

TEST(HidingReadout, TellsAHabitFromFleetsLaidAnywhere) {
    struct Case {
        const char* name;
        FleetHistory history;
        HidingVerdict verdict;
    };
    const std::vector<Case> cases = {
        {"no games", {}, HidingVerdict::TooFewGames},
        {"two games", Repeated(testsupport::SomeFleet(), 2), HidingVerdict::TooFewGames},
        {"the same fleet each time", Repeated(testsupport::SomeFleet(), 20),
         HidingVerdict::Readable},
        {"ships along the edges", Laid(EdgeFleet, 30), HidingVerdict::Readable},
        {"fleets laid anywhere", Laid(FleetAnywhere, 30), HidingVerdict::NotReadable},
    };
    for (const Case& c : cases) {
        const HidingReadout readout = ReadHidingHabits(c.history);
        EXPECT_EQ(readout.verdict, c.verdict) << c.name << ", lift " << readout.lift;
        // The number of fleets is reported even when they are too few for a verdict.
        EXPECT_EQ(readout.fleets, static_cast<int>(c.history.fleets.size())) << c.name;
    }
}

} // namespace
