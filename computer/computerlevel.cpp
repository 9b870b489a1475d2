/*
 * Maps a level to its key, its player, its fleet and whether it is rated. In the switches Normal
 * breaks out to the final return, so a value outside the enum would be treated as Normal too.
 */
#include "computerlevel.h"

#include "easycomputer.h"
#include "fleetlayouts.h"
#include "hardcomputer.h"
#include "normalcomputer.h"

std::string_view LevelKey(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Easy:
        return "easy";
    case ComputerLevel::Hard:
        return "hard";
    case ComputerLevel::Normal:
        break;
    }
    return "normal";
}

// Compares against LevelKey itself, so the two directions cannot drift apart; the match is exact,
// and "Hard" finds nothing.
std::optional<ComputerLevel> LevelFromKey(std::string_view key) {
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        if (LevelKey(level) == key) {
            return level;
        }
    }
    return std::nullopt;
}

std::unique_ptr<IComputerPlayer> MakeComputerPlayer(ComputerLevel level, std::uint64_t seed,
                                                    const FleetHistory& history) {
    switch (level) {
    case ComputerLevel::Easy:
        return std::make_unique<CEasyComputer>(seed);
    case ComputerLevel::Hard:
        return std::make_unique<CHardComputer>(seed, history);
    case ComputerLevel::Normal:
        break;
    }
    return std::make_unique<CNormalComputer>();
}

void LayComputerFleet(ComputerLevel level, CBoard& board, std::uint64_t seed) {
    if (level != ComputerLevel::Hard) {
        board.PlaceComputerFleet();
        return;
    }
    // The ships are added to what the board holds, so it is emptied first. Only this branch uses
    // the seed.
    board.Clear();
    FastRandom random(seed);
    PlaceFleet(board, HardFleet(random));
}

bool IsRatedLevel(ComputerLevel level) {
    return level != ComputerLevel::Easy;
}
