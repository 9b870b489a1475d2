// What hard learns of how a player lays a fleet: each habit from a small
// history of it, the blend towards every fleet alike while the history is
// short, and what this game's sinkings say against a habit the player breaks.
#include "case_name.h"
#include "fleethabits.h"
#include "fleetlayouts.h"
#include "fleetstyles.h"
#include "hardcomputer.h"
#include "seadrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int TOP_HALF_ROWS = 5;

bool Near(CellSet decks, CellSet others) {
    bool near = false;
    decks.ForEach([&](int deck) {
        others.ForEach([&](int other) {
            near = near || std::max(std::abs(deck % 10 - other % 10),
                                    std::abs(deck / 10 - other / 10)) <= 2;
        });
    });
    return near;
}

bool InTopHalf(const ShipPlace& place) {
    bool top = true;
    place.decks.ForEach([&](int cell) { top = top && cell / BOARD_SIZE < TOP_HALF_ROWS; });
    return top;
}

FleetHistory HistoryOf(const PlaceRule& rule, int fleets, std::uint64_t seed = 3) {
    FastRandom random(seed);
    FleetHistory history;
    for (int fleet = 0; fleet < fleets; ++fleet) {
        RememberFleet(history, LayOutFleet(rule, random));
    }
    return history;
}

FleetHistory UniformHistory(int fleets) {
    FastRandom random(5);
    FleetHistory history;
    for (int fleet = 0; fleet < fleets; ++fleet) {
        RememberFleet(history, UniformFleet(random));
    }
    return history;
}

const PlaceRule ALL_LYING = [](int, Lie lie, const ShipPlace&, CellSet) {
    return lie == Lie::Lying;
};
const PlaceRule TOP_HALF = [](int, Lie, const ShipPlace& place, CellSet) {
    return InTopHalf(place);
};

int At(int col, int row) {
    return CellSet::IndexOf(col, row);
}

// The habits weigh a place of a ship so many times another.
void ExpectFavours(const FleetHabits& habits, int length, Lie lie, int favoured, int other,
                   double times) {
    EXPECT_GT(habits.places.Weight(length, lie, favoured),
              times * habits.places.Weight(length, lie, other))
        << "length " << length << " at " << favoured << " against " << other;
}

// A history of one habit, and what the habits learnt from it must show.
struct HabitCase {
    const char* name;
    PlaceRule rule;
    std::function<void(const FleetHabits&)> check;
};

const HabitCase HABITS[] = {
    {"AllLying", ALL_LYING,
     [](const FleetHabits& habits) {
         for (int length = 2; length <= LONGEST_SHIP; ++length) {
             EXPECT_GT(habits.places.Weight(length, Lie::Lying, At(3, 3)),
                       3 * habits.places.Weight(length, Lie::Upright, At(3, 3)))
                 << length;
         }
     }},
    // Where ships stand is learnt slowly, so that a player of no habit does
    // not teach the noise of a few fleets; the many short ships show it first.
    {"TopHalf", TOP_HALF,
     [](const FleetHabits& habits) {
         for (int length = 1; length <= LONGEST_SHIP; ++length) {
             double top = 0.0;
             double bottom = 0.0;
             for (const Lie lie : {Lie::Lying, Lie::Upright}) {
                 ShipShapes::Get().Anchors(length, lie).ForEach([&](int anchor) {
                     const double weight = habits.places.Weight(length, lie, anchor);
                     const bool inTop = InTopHalf(ShipShapes::Get().At(length, lie, anchor));
                     top += inTop ? weight : 0.0;
                     bottom += anchor >= 50 ? weight : 0.0;
                 });
             }
             EXPECT_GT(top, (length <= 2 ? 1.5 : 1.1) * bottom) << length;
         }
     }},
    {"EdgeLayout",
     [](int length, Lie lie, const ShipPlace& place, CellSet) {
         return KeepsEdgeLayout(length, lie, place);
     },
     [](const FleetHabits& habits) {
         ExpectFavours(habits, 4, Lie::Lying, At(3, 0), At(3, 4), 3);
         ExpectFavours(habits, 1, Lie::Lying, At(4, 4), At(0, 4), 2);
     }},
    {"LongShipsFromTheCorners",
     [](int length, Lie, const ShipPlace& place, CellSet) {
         return length < 3 || place.decks.Has(At(0, 0)) || place.decks.Has(At(9, 0)) ||
                place.decks.Has(At(0, 9)) || place.decks.Has(At(9, 9));
     },
     [](const FleetHabits& habits) {
         // Both on the border, only one from a corner.
         ExpectFavours(habits, 4, Lie::Lying, At(0, 0), At(3, 0), 3);
         ExpectFavours(habits, 3, Lie::Upright, At(9, 7), At(9, 4), 3);
     }},
    {"LongShipsKeptApart",
     [](int length, Lie, const ShipPlace& place, CellSet laid) {
         return length == 1 || !Near(place.decks, laid);
     },
     [](const FleetHabits& habits) {
         EXPECT_LT(habits.spacing.pairWeight, -0.3);
     }},
    {"OneDeckersBesideTheLongShips",
     [](int length, Lie, const ShipPlace& place, CellSet laid) {
         return length > 1 || Near(place.decks, laid);
     },
     [](const FleetHabits& habits) {
         EXPECT_GT(habits.spacing.huddleWeight, 0.3);
     }},
};

class SmallHistory : public testing::TestWithParam<HabitCase> {};

TEST_P(SmallHistory, RevealsItsHabit) {
    const std::optional<FleetHabits> habits = LearnFleetHabits(HistoryOf(GetParam().rule, 10));
    ASSERT_TRUE(habits.has_value());
    GetParam().check(*habits);
}

INSTANTIATE_TEST_SUITE_P(Habits, SmallHistory, testing::ValuesIn(HABITS), CaseName());

double LyingOverUpright(const FleetHistory& history) {
    const std::optional<FleetHabits> habits = LearnFleetHabits(history);
    return habits->places.Weight(4, Lie::Lying, At(3, 3)) /
           habits->places.Weight(4, Lie::Upright, At(3, 3));
}

// One fleet tells little, thirty a lot; a player of no habit teaches nothing
// but the noise of a few fleets.
TEST(HabitBlend, FollowsTheHistoryAsItGrowsAndStaysNearUniformWithoutAHabit) {
    EXPECT_FALSE(LearnFleetHabits({}).has_value());
    const double one = LyingOverUpright(HistoryOf(ALL_LYING, 1));
    const double ten = LyingOverUpright(HistoryOf(ALL_LYING, 10));
    const double thirty = LyingOverUpright(HistoryOf(ALL_LYING, 30));
    EXPECT_GT(one, 1.0);
    EXPECT_LT(one, 2.0);
    EXPECT_GT(ten, 2 * one);
    EXPECT_GT(thirty, ten);

    const std::optional<FleetHabits> uniform = LearnFleetHabits(UniformHistory(30));
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        double lowest = 1.0;
        for (const Lie lie : {Lie::Lying, Lie::Upright}) {
            ShipShapes::Get().Anchors(length, lie).ForEach([&](int anchor) {
                lowest = std::min(lowest, uniform->places.Weight(length, lie, anchor));
            });
        }
        EXPECT_GT(lowest, 0.3) << length;
    }
    EXPECT_LT(std::abs(uniform->spacing.pairWeight), 0.3);
    EXPECT_LT(std::abs(uniform->spacing.huddleWeight), 0.3);
}

// A player who kept to the top half hides this game's fleet at the bottom:
// hard, which would hunt the top half first, goes after the bottom once a
// few ships sink there, and sinks such fleets nearly as soon as with no
// history at all (it took fourteen shots more a game when it chased the
// habit).
TEST(HabitBroken, IsGivenUpWithinAFewSinkings) {
    constexpr int GAMES = 16;
    const FleetHistory topHalf = HistoryOf(TOP_HALF, 30);
    const FleetHistory bottomHalf =
        HistoryOf([](int, Lie, const ShipPlace& place,
                     CellSet) { return !InTopHalf(place) && place.decks.First() >= 50; },
                  GAMES, 7);
    int learnt = 0;
    int fresh = 0;
    for (std::uint64_t game = 0; game < GAMES; ++game) {
        CHardComputer knowing(game, topHalf);
        CHardComputer unknowing(game);
        learnt += ShotsToSink(knowing, bottomHalf.fleets[game]);
        fresh += ShotsToSink(unknowing, bottomHalf.fleets[game]);
    }
    EXPECT_LT(learnt, fresh + GAMES * 12);
}

} // namespace
