/*
 * Works out each figure by a fresh pass over the games, with nothing kept between calls. The order
 * of the list matters: streaks, ties between equal bests and the window of the trend all take the
 * front as the oldest. One helper finds the best game both for the statistics and for the test of
 * a new best, so the two agree on what counts as one. The heat maps and the CSV number cells
 * alike, row by row.
 */
#include "gamestats.h"

#include "cp1251.h"

#include <algorithm>
#include <cmath>

namespace {

// whole must not be zero, which the callers check first. 2 of 3 gives 66.67 and so 67; an exact
// half goes up, so 1 of 8 gives 13.
int RoundedPercent(int part, int whole) {
    return static_cast<int>(std::lround(100.0 * part / whole));
}

bool IsComputer(Opponent opponent) {
    return opponent != Opponent::Network;
}

std::optional<BestGame> BestAgainst(const GameRecords& games, Opponent opponent) {
    std::optional<BestGame> best;
    for (const GameRecord& game : games) {
        // The strict comparison keeps the earliest of equal wins: of wins with 40, 35 and 35
        // shots, the second stays.
        if (game.opponent == opponent && game.outcome == Outcome::Won &&
            (!best || game.player.shots < best->shots)) {
            best = BestGame{game.player.shots, game.endedAt};
        }
    }
    return best;
}

// Both arguments count from 0: column 2 in row 0 is "a3".
std::string CellName(int col, int row) {
    return std::string(1, static_cast<char>('a' + row)) + std::to_string(col + 1);
}

// The peer in UTF-8, quoted so that a comma or a quote in a name is kept; a
// name that a spreadsheet would take for a formula is led by an apostrophe,
// so that a peer cannot make the player's sheet compute anything.
std::string CsvPeer(const std::string& peer) {
    const std::string text = platform::Cp1251ToUtf8(peer);
    std::string cell = "\"";
    // The test for an empty name must come first, since front() needs a character.
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) {
        cell += '\'';
    }
    for (const char byte : text) {
        // A quote inside a quoted CSV cell is written twice: a"b becomes "a""b".
        cell += byte == '"' ? "\"\"" : std::string(1, byte);
    }
    return cell + '"';
}

} // namespace

OpponentStats StatsAgainst(const GameRecords& games, Opponent opponent) {
    OpponentStats stats;
    int shots = 0;
    int hits = 0;
    int shotsToWin = 0;
    int streak = 0;
    for (const GameRecord& game : games) {
        if (game.opponent != opponent) {
            continue;
        }
        ++stats.played;
        shots += game.player.shots;
        hits += game.player.hits;
        switch (game.outcome) {
        case Outcome::Won:
            ++stats.won;
            shotsToWin += game.player.shots;
            // The streak grows before it is compared, so this win counts: two wins, a loss and a
            // win leave 2. Games against other opponents were skipped above and do not break it.
            stats.longestWinningStreak = std::max(stats.longestWinningStreak, ++streak);
            break;
        case Outcome::Lost:
            ++stats.lost;
            streak = 0;
            break;
        case Outcome::Abandoned:
            ++stats.abandoned;
            streak = 0;
            break;
        }
    }
    // With nothing to divide by, the optional figures stay empty, which keeps "no data" apart from
    // a real 0.
    if (stats.played > 0) {
        stats.winPercent = RoundedPercent(stats.won, stats.played);
    }
    if (stats.won > 0) {
        stats.meanShotsToWin = static_cast<double>(shotsToWin) / stats.won;
    }
    if (shots > 0) {
        stats.accuracyPercent = RoundedPercent(hits, shots);
    }
    stats.best = BestAgainst(games, opponent);
    return stats;
}

std::optional<NewBest> NewPersonalBest(const GameRecords& before, const GameRecord& game) {
    if (!IsComputer(game.opponent) || game.outcome != Outcome::Won) {
        return std::nullopt;
    }
    const std::optional<BestGame> previous = BestAgainst(before, game.opponent);
    // before must not hold game yet: if it did, its best could not exceed game's own shots and
    // this would always return nothing. Equalling the old best is not a new one.
    if (!previous || previous->shots <= game.player.shots) {
        return std::nullopt;
    }
    return NewBest{game.opponent, game.player.shots, *previous};
}

ShotsTrend ShotsToWinTrend(const GameRecords& games, Opponent opponent, std::size_t lastWins) {
    ShotsTrend trend;
    for (const GameRecord& game : games) {
        if (game.opponent == opponent && game.outcome == Outcome::Won) {
            trend.shots.push_back(game.player.shots);
        }
    }
    if (trend.shots.size() > lastWins) {
        // Cuts the oldest wins off the front: of 25 wins with lastWins 20, the first 5 go.
        trend.shots.erase(trend.shots.begin(),
                          trend.shots.end() - static_cast<std::ptrdiff_t>(lastWins));
    }
    const auto n = static_cast<double>(trend.shots.size());
    if (trend.shots.empty()) {
        return trend;
    }
    // The wins stand at x = 0 to n - 1, whose mean is (n - 1) / 2. Shots of 50, 46 and 42 give
    // means 1 and 46, covariance -8 and variance 2, so the slope is -4 and the line starts at 50.
    double meanX = (n - 1) / 2;
    double meanY = 0.0;
    for (const int shots : trend.shots) {
        meanY += shots / n;
    }
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < trend.shots.size(); ++i) {
        covariance += (static_cast<double>(i) - meanX) * (trend.shots[i] - meanY);
        variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
    }
    // A single win has no variance, and dividing would give 0 / 0; the line is then flat at that
    // win's shots.
    trend.slope = variance > 0.0 ? covariance / variance : 0.0;
    trend.first = meanY - trend.slope * meanX;
    return trend;
}

int HeatMap::Hottest() const {
    return *std::max_element(counts.begin(), counts.end());
}

HeatMap ShipHeat(const GameRecords& games) {
    HeatMap heat;
    for (const GameRecord& game : games) {
        game.fleet.ForEach([&heat](int cell) { ++heat.counts[static_cast<std::size_t>(cell)]; });
        ++heat.games;
    }
    return heat;
}

HeatMap FirstShotHeat(const GameRecords& games) {
    HeatMap heat;
    for (const GameRecord& game : games) {
        for (const CellPos& shot : game.firstShots) {
            ++heat.counts[static_cast<std::size_t>(CellSet::IndexOf(shot.col, shot.row))];
        }
        // A game without first shots adds to no cell, so it is left out of the number of games
        // too.
        heat.games += game.firstShots.empty() ? 0 : 1;
    }
    return heat;
}

std::string ExportCsv(const GameRecords& games) {
    std::string csv = "ended_utc,opponent,peer,outcome,first,shots,hits,sunk,opponent_shots,"
                      "opponent_hits,opponent_sunk,first_shots,fleet\n";
    for (const GameRecord& game : games) {
        std::string shots;
        for (const CellPos& shot : game.firstShots) {
            shots += (shots.empty() ? "" : " ") + CellName(shot.col, shot.row);
        }
        std::string fleet;
        game.fleet.ForEach([&fleet](int cell) {
            // Splits the index back into column and row: cell 23 is column 3 in row 2, written
            // "c4".
            fleet += (fleet.empty() ? "" : " ") + CellName(cell % BOARD_SIZE, cell / BOARD_SIZE);
        });
        csv += RecordTime(game.endedAt) + ',' + std::string(OpponentWord(game.opponent)) + ',' +
               CsvPeer(game.peer) + ',' + std::string(OutcomeWord(game.outcome)) + ',' +
               (game.playerFirst ? "player" : "opponent");
        // The order must match the column names in the header line.
        for (const int count : {game.player.shots, game.player.hits, game.player.sunk,
                                game.opposing.shots, game.opposing.hits, game.opposing.sunk}) {
            csv += ',' + std::to_string(count);
        }
        csv += ',' + shots + ',' + fleet + '\n';
    }
    return csv;
}
