// The computer's levels against each kind of fleet, head to head, and after
// learning a player's habits. Usage: computer_bench [GAMES] [SEED]
// (2000 and 1 by default). Deterministic for a seed; the games run side by
// side on up to eight threads, each with its own random sequences. Prints:
//
//   LEVEL FLEET mean X median Y p90 Z        shots to sink the whole fleet
//   h2h hard normal FLEET PERCENT            hard's wins, alternating who starts
//   learning hard FLEET mean X               after 30 games of that player's history
//   learning h2h hard normal FLEET PERCENT
//   shot LEVEL mean X ms max Y ms            one thread, on uniform fleets
#include "computer.h"
#include "computerlevel.h"
#include "fleetkinds.h"
#include "fleetlayouts.h"
#include "normalcomputer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

namespace {

constexpr int HISTORY_GAMES = 30;
constexpr int MOST_THREADS = 8;
constexpr int TIMED_GAMES = 100;

// Uses of a run's seed, so that no two lists of fleets or players share one.
constexpr int USE_PLAYERS = 100;
constexpr int USE_SECOND_FLEETS = 200;
constexpr int USE_HISTORY = 300;

const char* LevelName(ComputerLevel level) {
    return LevelKey(level).data();
}

// A computer of the level for one game, with random sequences of its own.
struct Computer {
    Computer(ComputerLevel level, std::uint64_t seed, const FleetHistory& history) {
        sequence.Seed(static_cast<unsigned>(seed));
        player = level == ComputerLevel::Normal ? std::make_unique<CNormalComputer>(sequence)
                                                : MakeComputerPlayer(level, seed, history);
    }
    RandomSequence sequence;
    std::unique_ptr<IComputerPlayer> player;
};

// Times each shot its player chooses.
class TimedPlayer final : public IComputerPlayer {
public:
    explicit TimedPlayer(IComputerPlayer& player) : m_player(player) {}
    Sight GetSight() const override { return m_player.GetSight(); }
    CellPos NextShot(const ITargetCells& board) override {
        const auto start = std::chrono::steady_clock::now();
        const CellPos shot = m_player.NextShot(board);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        total += took.count();
        most = std::max(most, took.count());
        ++shots;
        return shot;
    }
    void Notify(CellPos cell, ShotOutcome outcome) override { m_player.Notify(cell, outcome); }

    double total = 0.0;
    double most = 0.0;
    int shots = 0;

private:
    IComputerPlayer& m_player;
};

void ParallelFor(int count, const std::function<void(int)>& work) {
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_THREADS);
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

void PrintShots(const char* label, const char* level, FleetKind kind, std::vector<int> shots) {
    std::sort(shots.begin(), shots.end());
    const std::size_t n = shots.size();
    const double mean = std::accumulate(shots.begin(), shots.end(), 0.0) / static_cast<double>(n);
    const double median = n % 2 == 1 ? shots[n / 2] : (shots[n / 2 - 1] + shots[n / 2]) / 2.0;
    const int p90 = shots[std::min(n - 1, (n * 9 + 9) / 10 - 1)];
    std::printf("%s%s %s mean %.2f median %.1f p90 %d\n", label, level, KindName(kind).data(), mean,
                median, p90);
}

std::vector<int> PlayLevel(ComputerLevel level, const std::vector<CellSet>& fleets,
                           std::uint64_t seed, const FleetHistory& history) {
    std::vector<int> shots(fleets.size());
    ParallelFor(static_cast<int>(fleets.size()), [&](int game) {
        Computer computer(level, GameSeed(seed, USE_PLAYERS, game), history);
        shots[static_cast<std::size_t>(game)] =
            ShotsToSink(*computer.player, fleets[static_cast<std::size_t>(game)]);
    });
    return shots;
}

// One game by the turn rules: a side fires until it misses; true when hard
// sinks its fleet first.
bool HardWins(IComputerPlayer& hard, IComputerPlayer& normal, CellSet hardTarget,
              CellSet normalTarget, bool hardStarts) {
    CBoard hardSea;
    CBoard normalSea;
    PlaceFleet(hardSea, hardTarget);
    PlaceFleet(normalSea, normalTarget);
    const CBoardSight hardSight(hardSea, hard.GetSight());
    const CBoardSight normalSight(normalSea, normal.GetSight());
    bool hardsTurn = hardStarts;
    for (int shot = 0; shot < 2 * BOARD_SIZE * BOARD_SIZE; ++shot) {
        CBoard& sea = hardsTurn ? hardSea : normalSea;
        IComputerPlayer& player = hardsTurn ? hard : normal;
        const CellPos cell = player.NextShot(hardsTurn ? hardSight : normalSight);
        const ShotOutcome outcome = sea.TakeComputersShot(cell);
        player.Notify(cell, outcome);
        if (sea.IsFleetSunk()) {
            return hardsTurn;
        }
        hardsTurn = outcome == ShotOutcome::Miss ? !hardsTurn : hardsTurn;
    }
    return false;
}

double HeadToHead(FleetKind kind, int games, std::uint64_t seed, const FleetHistory& history) {
    const std::vector<CellSet> hardTargets = MakeFleets(kind, games, seed);
    const std::vector<CellSet> normalTargets = MakeFleets(kind, games, seed + USE_SECOND_FLEETS);
    std::vector<char> won(static_cast<std::size_t>(games));
    ParallelFor(games, [&](int game) {
        const auto g = static_cast<std::size_t>(game);
        Computer hard(ComputerLevel::Hard, GameSeed(seed, USE_PLAYERS, game), history);
        Computer normal(ComputerLevel::Normal, GameSeed(seed, USE_PLAYERS + 1, game), {});
        won[g] =
            HardWins(*hard.player, *normal.player, hardTargets[g], normalTargets[g], game % 2 == 0);
    });
    return 100.0 * static_cast<double>(std::count(won.begin(), won.end(), 1)) / games;
}

FleetHistory HistoryOf(FleetKind kind, std::uint64_t seed) {
    FleetHistory history;
    for (const CellSet& fleet : MakeFleets(kind, HISTORY_GAMES, seed + USE_HISTORY)) {
        RememberFleet(history, fleet);
    }
    return history;
}

void TimeShots(ComputerLevel level, std::uint64_t seed) {
    const std::vector<CellSet> fleets = MakeFleets(FleetKind::Uniform, TIMED_GAMES, seed);
    double total = 0.0;
    double most = 0.0;
    int shots = 0;
    for (int game = 0; game < TIMED_GAMES; ++game) {
        Computer computer(level, GameSeed(seed, USE_PLAYERS, game), {});
        TimedPlayer timed(*computer.player);
        ShotsToSink(timed, fleets[static_cast<std::size_t>(game)]);
        total += timed.total;
        most = std::max(most, timed.most);
        shots += timed.shots;
    }
    std::printf("shot %s mean %.3f ms max %.3f ms\n", LevelName(level), total / shots, most);
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const FleetHistory none;
    for (const FleetKind kind : FLEET_KINDS) {
        const std::vector<CellSet> fleets = MakeFleets(kind, games, seed);
        for (const ComputerLevel level : COMPUTER_LEVELS) {
            PrintShots("", LevelName(level), kind, PlayLevel(level, fleets, seed, none));
        }
    }
    for (const FleetKind kind : FLEET_KINDS) {
        std::printf("h2h hard normal %s %.1f\n", KindName(kind).data(),
                    HeadToHead(kind, games, seed, none));
    }
    for (const FleetKind kind : {FleetKind::Edge, FleetKind::Central}) {
        const FleetHistory history = HistoryOf(kind, seed);
        PrintShots("learning ", "hard", kind,
                   PlayLevel(ComputerLevel::Hard, MakeFleets(kind, games, seed), seed, history));
        std::printf("learning h2h hard normal %s %.1f\n", KindName(kind).data(),
                    HeadToHead(kind, games, seed, history));
    }
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        TimeShots(level, seed);
    }
    return 0;
}
