// Games for the tests of the record of games and what is counted from it: a
// whole fleet, and a game against an opponent with its outcome and tallies.
#pragma once

#include "fleethistory.h"
#include "gamerecord.h"

#include <algorithm>
#include <string>

namespace testsupport {

// A four-decker, two three-deckers, three two-deckers and four one-deckers
// in the top five rows.
inline CellSet SomeFleet() {
    const std::string rows = "1111010110"
                             "0000000000"
                             "1110111010"
                             "0000000000"
                             "1101100101" +
                             std::string(50, '0');
    return *DecodeFleetLine(rows);
}

inline GameRecord Game(Opponent opponent, Outcome outcome, int shots, int hits,
                       std::int64_t endedAt = 1'800'000'000) {
    GameRecord game;
    game.endedAt = endedAt;
    game.opponent = opponent;
    game.outcome = outcome;
    game.player = {shots, hits, outcome == Outcome::Won ? FLEET_SHIPS : std::min(hits / 3, 9)};
    game.opposing = {shots, FLEET_DECKS / 2, outcome == Outcome::Lost ? FLEET_SHIPS : 3};
    if (game.opposing.hits > game.opposing.shots) {
        game.opposing.shots = game.opposing.hits;
    }
    game.fleet = SomeFleet();
    return game;
}

} // namespace testsupport
