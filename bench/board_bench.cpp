// How fast random fleets are placed, and how many shots the computer needs to
// sink one. Prints one line per figure.
#include "board/board.h"
#include "board/computer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int PLACEMENT_FLEETS = 200000;
constexpr int GAMES = 20000;
constexpr int MAX_TURNS = 100; // every turn fires at least one shot at one of 100 cells

// A board window that shows nothing; its time of day is whatever seed is set.
class QuietHost : public IBoardHost {
public:
    void Invalidate() override {}
    void InvalidateRect(const BoardRect&) override {}
    void UpdateWindow() override {}
    unsigned TimeOfDaySeed() override { return seed; }

    unsigned seed = 0;
};

void MeasurePlacement() {
    QuietHost host;
    CBoard board(&host);
    const auto start = std::chrono::steady_clock::now();
    for (int fleet = 0; fleet < PLACEMENT_FLEETS; ++fleet) {
        host.seed = static_cast<unsigned>(fleet);
        board.Command(CMD_RANDOM_FLEET);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("random fleets placed per second: %.0f (%d fleets in %.3f s)\n",
                PLACEMENT_FLEETS / elapsed.count(), PLACEMENT_FLEETS, elapsed.count());
}

void MeasureComputer() {
    QuietHost host;
    std::vector<int> shots;
    shots.reserve(GAMES);
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < GAMES; ++game) {
        ResetComputerMemory();
        host.seed = static_cast<unsigned>(game);
        CBoard board(&host);
        board.Command(CMD_RANDOM_FLEET);
        for (int turn = 0; turn < MAX_TURNS && board.m_kills < FLEET_SHIPS; ++turn) {
            board.ComputerMove();
        }
        shots.push_back(board.m_shots);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::sort(shots.begin(), shots.end());
    const double mean = std::accumulate(shots.begin(), shots.end(), 0.0) / GAMES;
    const double median = (shots[GAMES / 2 - 1] + shots[GAMES / 2]) / 2.0;
    std::printf("computer's shots to sink a random fleet over %d games: mean %.2f, median %.1f, "
                "best %d, worst %d (%.3f s)\n",
                GAMES, mean, median, shots.front(), shots.back(), elapsed.count());
}

} // namespace

int main() {
    MeasurePlacement();
    MeasureComputer();
    return 0;
}
