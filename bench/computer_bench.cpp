// The computer's levels against each kind of fleet, head to head, and after
// learning a player's habits; or one level replayed against fleets of one's
// own. Usage:
//
//   computer_bench [OPTION...] [GAMES] [SEED]     (2000 and 1 by default)
//   computer_bench replay LEVEL HISTORY FLEETS [SEED]
//
// Options: --threads N (8 at most, and no more than the machine has, by
// default), --kinds NAME,NAME (only these kinds of fleet, the shot times
// left out), --each FILE (every game's figure written to FILE, a line each:
// "shots LEVEL KIND none|learnt GAME SHOTS" and "h2h KIND none|learnt GAME
// WON", so that two builds run on the same fleets can be compared game by
// game: the paired differences have far smaller errors than the means).
//
// HISTORY is a file of the fleet history's format (its header and up to 100
// fleets; the header alone is no history), FLEETS the same lines, with or
// without the header, any number of fleets: one game against each.
// Deterministic for a seed; every level and strategy meets the same fleets.
// The games run side by side on up to eight threads, each with its own
// random sequences. Prints, with se the standard error of what precedes it:
//
//   LEVEL FLEET mean X se S median Y p90 Z       shots to sink the whole fleet
//   h2h hard normal FLEET PERCENT se S           hard's wins, alternating who starts
//   learning hard FLEET mean X se S gain G se S  after 30 games of that player's
//                                                history; the gain is the shots
//                                                saved on the same fleets
//   learning h2h hard normal FLEET PERCENT se S
//   shot LEVEL mean X ms max Y ms                one thread, on uniform fleets
//   shot hard learnt mean X ms max Y ms          the same after 30 games of history
//   learn hard mean X ms max Y ms                setting up hard with 100 games
//   replay LEVEL mean X median Y p90 Z games N
#include "computer.h"
#include "computerlevel.h"
#include "fleetkinds.h"
#include "fleetlayouts.h"
#include "normalcomputer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int HISTORY_GAMES = 30;
constexpr int MOST_THREADS = 8;
constexpr int TIMED_GAMES = 100;
constexpr int TIMED_SETUPS = 50;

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

// The threads the games run on, set once from the command line.
int threadCount =
    std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_THREADS);

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threadCount; ++t) {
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

struct Spread {
    double mean;
    double error; // the standard error of the mean
};

Spread SpreadOf(const std::vector<double>& values) {
    const auto n = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0.0;
    for (const double value : values) {
        squares += (value - mean) * (value - mean);
    }
    return {mean, n > 1 ? std::sqrt(squares / (n - 1) / n) : 0.0};
}

std::vector<double> AsValues(const std::vector<int>& shots) {
    return {shots.begin(), shots.end()};
}

struct Quantiles {
    double median;
    int p90;
};

Quantiles QuantilesOf(std::vector<int> shots) {
    std::sort(shots.begin(), shots.end());
    const std::size_t n = shots.size();
    return {n % 2 == 1 ? shots[n / 2] : (shots[n / 2 - 1] + shots[n / 2]) / 2.0,
            shots[std::min(n - 1, (n * 9 + 9) / 10 - 1)]};
}

void PrintShots(const char* level, FleetKind kind, const std::vector<int>& shots) {
    const Spread spread = SpreadOf(AsValues(shots));
    const Quantiles quantiles = QuantilesOf(shots);
    std::printf("%s %s mean %.2f se %.2f median %.1f p90 %d\n", level, KindName(kind).data(),
                spread.mean, spread.error, quantiles.median, quantiles.p90);
}

void PrintLearning(FleetKind kind, const std::vector<int>& fresh, const std::vector<int>& learnt) {
    std::vector<double> gains(fresh.size());
    for (std::size_t game = 0; game < fresh.size(); ++game) {
        gains[game] = fresh[game] - learnt[game];
    }
    const Spread spread = SpreadOf(AsValues(learnt));
    const Spread gain = SpreadOf(gains);
    std::printf("learning hard %s mean %.2f se %.2f gain %.2f se %.2f\n", KindName(kind).data(),
                spread.mean, spread.error, gain.mean, gain.error);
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

// Per game, whether hard won.
std::vector<char> HeadToHead(FleetKind kind, int games, std::uint64_t seed,
                             const FleetHistory& history) {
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
    return won;
}

// Hard's share of wins, in percent, with its standard error.
void PrintHeadToHead(const char* label, FleetKind kind, const std::vector<char>& won) {
    std::vector<double> percent(won.begin(), won.end());
    for (double& game : percent) {
        game *= 100.0;
    }
    const Spread share = SpreadOf(percent);
    std::printf("%sh2h hard normal %s %.1f se %.1f\n", label, KindName(kind).data(), share.mean,
                share.error);
}

FleetHistory HistoryOf(FleetKind kind, std::uint64_t seed) {
    FleetHistory history;
    for (const CellSet& fleet : MakeFleets(kind, HISTORY_GAMES, seed + USE_HISTORY)) {
        RememberFleet(history, fleet);
    }
    return history;
}

void TimeShots(ComputerLevel level, std::uint64_t seed, const FleetHistory& history,
               const char* label) {
    const std::vector<CellSet> fleets = MakeFleets(FleetKind::Uniform, TIMED_GAMES, seed);
    double total = 0.0;
    double most = 0.0;
    int shots = 0;
    for (int game = 0; game < TIMED_GAMES; ++game) {
        Computer computer(level, GameSeed(seed, USE_PLAYERS, game), history);
        TimedPlayer timed(*computer.player);
        ShotsToSink(timed, fleets[static_cast<std::size_t>(game)]);
        total += timed.total;
        most = std::max(most, timed.most);
        shots += timed.shots;
    }
    std::printf("shot %s%s mean %.3f ms max %.3f ms\n", LevelName(level), label, total / shots,
                most);
}

// Setting hard up for a game with a full history, all it learns included.
void TimeLearning(std::uint64_t seed) {
    FleetHistory history;
    for (const CellSet& fleet :
         MakeFleets(FleetKind::TopHalf, static_cast<int>(HISTORY_FLEETS), seed)) {
        RememberFleet(history, fleet);
    }
    double total = 0.0;
    double most = 0.0;
    for (int game = 0; game < TIMED_SETUPS; ++game) {
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<IComputerPlayer> player =
            MakeComputerPlayer(ComputerLevel::Hard, GameSeed(seed, USE_PLAYERS, game), history);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        total += took.count();
        most = std::max(most, took.count());
    }
    std::printf("learn hard mean %.3f ms max %.3f ms\n", total / TIMED_SETUPS, most);
}

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The fleets of a file of fleet lines, the history's header allowed first;
// nothing when a line is no whole fleet.
std::optional<std::vector<CellSet>> ReadFleets(std::string_view bytes) {
    constexpr std::string_view HEADER = "kelvora fleets 1\n";
    if (bytes.starts_with(HEADER)) {
        bytes.remove_prefix(HEADER.size());
    }
    std::vector<CellSet> fleets;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::optional<CellSet> fleet = DecodeFleetLine(bytes.substr(0, end));
        if (!fleet) {
            return std::nullopt;
        }
        fleets.push_back(*fleet);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return fleets;
}

int Replay(int argc, char** argv) {
    if (argc < 5 || argc > 6) {
        std::fprintf(stderr, "usage: computer_bench replay LEVEL HISTORY FLEETS [SEED]\n");
        return 2;
    }
    const std::optional<ComputerLevel> level = LevelFromKey(argv[2]);
    const std::optional<std::string> historyBytes = ReadFile(argv[3]);
    const std::optional<std::string> fleetBytes = ReadFile(argv[4]);
    const std::uint64_t seed = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1;
    if (!level) {
        std::fprintf(stderr, "computer_bench: no level %s (easy, normal, hard)\n", argv[2]);
        return 2;
    }
    const FleetHistory history = historyBytes ? DecodeFleetHistory(*historyBytes) : FleetHistory{};
    if (!historyBytes || (history.fleets.empty() && *historyBytes != EncodeFleetHistory({}))) {
        std::fprintf(stderr, "computer_bench: %s is no fleet history\n", argv[3]);
        return 2;
    }
    const std::optional<std::vector<CellSet>> fleets =
        fleetBytes ? ReadFleets(*fleetBytes) : std::nullopt;
    if (!fleets || fleets->empty()) {
        std::fprintf(stderr, "computer_bench: %s holds no list of whole fleets\n", argv[4]);
        return 2;
    }
    const std::vector<int> shots = PlayLevel(*level, *fleets, seed, history);
    const Quantiles quantiles = QuantilesOf(shots);
    std::printf("replay %s mean %.2f median %.1f p90 %d games %zu\n", LevelName(*level),
                SpreadOf(AsValues(shots)).mean, quantiles.median, quantiles.p90, shots.size());
    return 0;
}

struct Options {
    int games = 2000;
    std::uint64_t seed = 1;
    std::vector<FleetKind> kinds{std::begin(FLEET_KINDS), std::end(FLEET_KINDS)};
    bool timed = true;
    std::FILE* each = nullptr;
};

std::optional<FleetKind> KindFromName(std::string_view name) {
    for (const FleetKind kind : FLEET_KINDS) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<FleetKind>> KindsFromList(std::string_view list) {
    std::vector<FleetKind> kinds;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(','), list.size());
        const std::optional<FleetKind> kind = KindFromName(list.substr(0, end));
        if (!kind) {
            return std::nullopt;
        }
        kinds.push_back(*kind);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return kinds;
}

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    int at = 1;
    for (; at + 1 < argc && std::string_view(argv[at]).starts_with("--"); at += 2) {
        const std::string_view option = argv[at];
        const char* value = argv[at + 1];
        if (option == "--threads") {
            threadCount = std::clamp(std::atoi(value), 1, MOST_THREADS);
        } else if (option == "--kinds") {
            std::optional<std::vector<FleetKind>> kinds = KindsFromList(value);
            if (!kinds || kinds->empty()) {
                return std::nullopt;
            }
            options.kinds = *kinds;
            options.timed = false;
        } else if (option == "--each") {
            options.each = std::fopen(value, "w");
            if (options.each == nullptr) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (at < argc) {
        options.games = std::max(1, std::atoi(argv[at++]));
    }
    if (at < argc) {
        options.seed = std::strtoull(argv[at++], nullptr, 10);
    }
    if (at < argc) {
        return std::nullopt;
    }
    return options;
}

const char* HistoryName(const FleetHistory& history) {
    return history.fleets.empty() ? "none" : "learnt";
}

void WriteShots(std::FILE* each, const char* level, FleetKind kind, const FleetHistory& history,
                const std::vector<int>& shots) {
    for (std::size_t game = 0; each != nullptr && game < shots.size(); ++game) {
        std::fprintf(each, "shots %s %s %s %zu %d\n", level, KindName(kind).data(),
                     HistoryName(history), game, shots[game]);
    }
}

void WriteWins(std::FILE* each, FleetKind kind, const FleetHistory& history,
               const std::vector<char>& won) {
    for (std::size_t game = 0; each != nullptr && game < won.size(); ++game) {
        std::fprintf(each, "h2h %s %s %zu %d\n", KindName(kind).data(), HistoryName(history), game,
                     won[game]);
    }
}

bool IsHabitKind(FleetKind kind) {
    return std::find(std::begin(HABIT_KINDS), std::end(HABIT_KINDS), kind) != std::end(HABIT_KINDS);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "replay") {
        return Replay(argc, argv);
    }
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: computer_bench [--threads N] [--kinds NAME,NAME] [--each "
                             "FILE] [GAMES] [SEED]\n");
        return 2;
    }
    const int games = options->games;
    const std::uint64_t seed = options->seed;
    const FleetHistory none;
    std::map<FleetKind, std::vector<int>> hardShots;
    for (const FleetKind kind : options->kinds) {
        const std::vector<CellSet> fleets = MakeFleets(kind, games, seed);
        for (const ComputerLevel level : COMPUTER_LEVELS) {
            const std::vector<int> shots = PlayLevel(level, fleets, seed, none);
            PrintShots(LevelName(level), kind, shots);
            WriteShots(options->each, LevelName(level), kind, none, shots);
            if (level == ComputerLevel::Hard) {
                hardShots[kind] = shots;
            }
        }
    }
    for (const FleetKind kind : options->kinds) {
        const std::vector<char> won = HeadToHead(kind, games, seed, none);
        PrintHeadToHead("", kind, won);
        WriteWins(options->each, kind, none, won);
    }
    for (const FleetKind kind : options->kinds) {
        if (!IsHabitKind(kind)) {
            continue;
        }
        const FleetHistory history = HistoryOf(kind, seed);
        const std::vector<int> learnt =
            PlayLevel(ComputerLevel::Hard, MakeFleets(kind, games, seed), seed, history);
        PrintLearning(kind, hardShots[kind], learnt);
        WriteShots(options->each, "hard", kind, history, learnt);
        const std::vector<char> won = HeadToHead(kind, games, seed, history);
        PrintHeadToHead("learning ", kind, won);
        WriteWins(options->each, kind, history, won);
    }
    if (options->each != nullptr) {
        std::fclose(options->each);
    }
    if (!options->timed) {
        return 0;
    }
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        TimeShots(level, seed, none, "");
    }
    TimeShots(ComputerLevel::Hard, seed, HistoryOf(FleetKind::TopHalf, seed), " learnt");
    TimeLearning(seed);
    return 0;
}
