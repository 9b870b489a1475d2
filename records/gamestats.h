// What the record of games tells a player: the figures for each level and
// for network games, the personal bests, the shots of the last wins with
// their trend, where the player's ships stood and where the player fired
// first, and the record as CSV. Each is a pure function of the games, oldest
// first, as the record keeps them. No Qt.
#pragma once

#include "gamerecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::array<Opponent, 4> ALL_OPPONENTS = {Opponent::Easy, Opponent::Normal,
                                                          Opponent::Hard, Opponent::Network};
inline constexpr std::array<Opponent, 3> LEVEL_OPPONENTS = {Opponent::Easy, Opponent::Normal,
                                                            Opponent::Hard};

// A won game with the fewest shots: the first such game keeps the title.
struct BestGame {
    int shots = 0;
    std::int64_t endedAt = 0;
    friend bool operator==(const BestGame&, const BestGame&) = default;
};

struct OpponentStats {
    int played = 0; // every recorded game, abandoned ones included
    int won = 0;
    int lost = 0;
    int abandoned = 0;
    std::optional<int> winPercent;        // of the games played, rounded
    std::optional<double> meanShotsToWin; // the player's shots in won games
    std::optional<BestGame> best;         // the personal best
    std::optional<int> accuracyPercent;   // the player's hits of all shots, rounded
    int longestWinningStreak = 0;         // wins in a row; any other end breaks it
    friend bool operator==(const OpponentStats&, const OpponentStats&) = default;
};

OpponentStats StatsAgainst(const GameRecords& games, Opponent opponent);

// A computer game just won with fewer shots than every win before it at its
// level (the first win there sets the best but beats none): the shots, and
// the best it beat.
struct NewBest {
    Opponent level = Opponent::Easy;
    int shots = 0;
    BestGame previous;
    friend bool operator==(const NewBest&, const NewBest&) = default;
};
std::optional<NewBest> NewPersonalBest(const GameRecords& before, const GameRecord& game);

// The player's shots in the last won games against an opponent, oldest
// first, with the least-squares line through them: shots at the i-th win
// are about first + slope * i. With fewer than two wins the slope is 0.
struct ShotsTrend {
    std::vector<int> shots;
    double first = 0.0;
    double slope = 0.0;
};
inline constexpr std::size_t TREND_WINS = 20;
ShotsTrend ShotsToWinTrend(const GameRecords& games, Opponent opponent,
                           std::size_t lastWins = TREND_WINS);

// How often each cell, at row * 10 + col, held something over the games.
struct HeatMap {
    std::array<int, BOARD_SIZE * BOARD_SIZE> counts{};
    int games = 0; // the games counted
    int Hottest() const;
};
// Where the player's ships stood.
HeatMap ShipHeat(const GameRecords& games);
// Where the player fired first: the first shots of each game.
HeatMap FirstShotHeat(const GameRecords& games);

// A header line, then one line a game, oldest first: the moment, the
// opponent, the peer, the outcome, who fired first, both sides' tallies, the
// first shots as cells (row letter a to j, column 1 to 10) and the fleet's
// cells, the same way.
std::string ExportCsv(const GameRecords& games);
