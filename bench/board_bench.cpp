// How fast random fleets are placed, how fast the player's own fleet is
// filled at random, and how many shots the computer needs to sink a fleet.
// Prints one line per figure.
#include "board.h"
#include "fleetlayouts.h"
#include "normalcomputer.h"
#include "seeded_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int PLACEMENT_FLEETS = 200000;
constexpr int FILLS = 100000;
constexpr int GAMES = 20000;

// A board window that shows nothing and an owner that hears nothing; its
// seeds are whatever seed is set.
class QuietHost : public testsupport::SeededBoardHost, public QuietBoardEvents {};

void MeasurePlacement() {
    QuietHost host;
    CBoard board(&host);
    const auto start = std::chrono::steady_clock::now();
    for (int fleet = 0; fleet < PLACEMENT_FLEETS; ++fleet) {
        host.seed = static_cast<unsigned>(fleet);
        board.PlaceComputerFleet();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("random fleets placed per second: %.0f (%d fleets in %.3f s)\n",
                PLACEMENT_FLEETS / elapsed.count(), PLACEMENT_FLEETS, elapsed.count());
}

// The fill after byHand ships placed by hand in a row along the top.
double FillsPerSecond(int byHand) {
    QuietHost host;
    CBoard board(&host);
    board.SetMode(BoardMode::OwnBoard);
    board.SetOwner(&host);
    const int anchors[][2] = {{0, 0}, {5, 0}, {0, 2}, {4, 2}, {0, 4}, {3, 4}};
    const auto start = std::chrono::steady_clock::now();
    for (int fill = 0; fill < FILLS; ++fill) {
        board.StartPlacing();
        for (int ship = 0; ship < byHand; ++ship) {
            board.OnMouseMove({anchors[ship][0], anchors[ship][1]});
            board.OnLeftButton({0, 0});
        }
        host.seed = static_cast<unsigned>(fill);
        board.FillFleetAtRandom();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return FILLS / elapsed.count();
}

void MeasureFill() {
    std::printf("own fleets filled at random per second: %.0f from none placed, %.0f around six "
                "placed by hand (%d fills each)\n",
                FillsPerSecond(0), FillsPerSecond(6), FILLS);
}

void MeasureComputer() {
    QuietHost host;
    std::vector<int> shots;
    shots.reserve(GAMES);
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < GAMES; ++game) {
        CNormalComputer computer;
        host.seed = static_cast<unsigned>(game);
        CBoard board(&host);
        board.PlaceComputerFleet();
        shots.push_back(ShotsToSink(computer, FleetOf(board)));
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
    MeasureFill();
    MeasureComputer();
    return 0;
}
