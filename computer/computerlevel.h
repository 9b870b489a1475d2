// The levels of the computer and what each one brings to a game: the player
// that fires at the player's board and the fleet it hides on its own.
// Normal is today's computer and the default; easy is for new and young
// players; hard hunts over whole fleets and learns this player's habits.
#pragma once

#include "board.h"
#include "computerplayer.h"
#include "fleethistory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

enum class ComputerLevel { Easy, Normal, Hard };

inline constexpr ComputerLevel COMPUTER_LEVELS[] = {ComputerLevel::Easy, ComputerLevel::Normal,
                                                    ComputerLevel::Hard};

// The level's name where the user's choice is kept: "easy", "normal", "hard".
std::string_view LevelKey(ComputerLevel level);
std::optional<ComputerLevel> LevelFromKey(std::string_view key);

// A new player for one game; seed fixes the choices of the levels that draw
// their own, history is what hard learns from.
std::unique_ptr<IComputerPlayer> MakeComputerPlayer(ComputerLevel level, std::uint64_t seed,
                                                    const FleetHistory& history);

// Lays the computer's fleet of the level on its board, idle and reset: a
// random fleet by the board's rule at easy and normal, hard's own at hard.
void LayComputerFleet(ComputerLevel level, CBoard& board, std::uint64_t seed);

// A win at easy is not rated against the champions.
bool IsRatedLevel(ComputerLevel level);
