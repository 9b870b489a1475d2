// Whether the hard computer can already tell where this player hides ships:
// what it learns from the fleets of past games (Fleets.txt) made into the
// odds of its first shots, held against the fleets the player really laid.
// No Qt.
#pragma once

#include "fleethistory.h"

#include <cstddef>

enum class HidingVerdict {
    TooFewGames, // it has seen too few fleets to learn from
    Readable,    // its first shots find this player's decks clearly more often than chance
    NotReadable, // the fleets differ too much from game to game
};

// The fleets it needs before it says more than TooFewGames: some to learn
// from, and a newer one to try what was learnt on.
inline constexpr int HIDING_FLEETS_NEEDED = 3;
// The newest fleets tried, at most a third of them.
inline constexpr std::size_t HIDING_FLEETS_TRIED = 10;
// How many times chance Readable takes.
inline constexpr double HIDING_READABLE_LIFT = 1.10;

struct HidingReadout {
    HidingVerdict verdict = HidingVerdict::TooFewGames;
    int fleets = 0;
    // How many times more of the decks of the player's newest fleets stood
    // where the hard computer, from the older ones, expects decks than
    // where it would expect them knowing nothing; 1 with too few fleets.
    double lift = 1.0;
};

HidingReadout ReadHidingHabits(const FleetHistory& history);
