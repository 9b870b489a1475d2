// The fleets this player hid in past games against the computer, newest
// last, and the prior over cells that the hard computer learns from them.
//
// Kept as a small text file of its own beside the champions table: a first
// line "kelvora fleets 1", then one line per game of 100 digits, 1 where a
// deck stood, row by row from the top-left cell. At most HISTORY_FLEETS games
// are kept, the oldest dropped first. Anything else is no history at all: an
// empty, truncated, oversized or garbled file is ignored, never fatal.
#pragma once

#include "cellset.h"
#include "fleetsampler.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t HISTORY_FLEETS = 100;
// The largest file that can hold HISTORY_FLEETS games; a larger one is ignored.
inline constexpr std::size_t HISTORY_FILE_MOST_BYTES = 17 + HISTORY_FLEETS * 101;
inline constexpr const char* HISTORY_FILE_NAME = "Fleets.txt";

struct FleetHistory {
    std::vector<CellSet> fleets;
};

std::string EncodeFleetHistory(const FleetHistory& history);
// One fleet as a line's 100 digits, without the line's end, and back: only a
// whole fleet reads back.
std::string EncodeFleetLine(CellSet decks);
std::optional<CellSet> DecodeFleetLine(std::string_view line);
// The history the bytes hold, or an empty one when they are not a history.
FleetHistory DecodeFleetHistory(std::string_view bytes);
// The same, or none when the bytes are not a history.
std::optional<FleetHistory> ReadFleetHistory(std::string_view bytes);

// Adds a game's fleet as the newest, dropping the oldest beyond the bound;
// a set of decks that is not a whole fleet is not kept.
void RememberFleet(FleetHistory& history, CellSet decks);

// How many decks of ships of each length stand on each cell of a fleet drawn
// uniformly among all fleets, on average. Estimated once, the same each run.
const std::array<CellWeights, LONGEST_SHIP + 1>& UniformShipDensity();
// The same for the decks of all lengths: 20 decks spread over the board.
CellWeights UniformDeckDensity();

// The weight by which the hard computer counts each place of a ship: how much
// more often this player's ships of that length covered its cells than a
// uniform fleet's do, blended towards 1 while the history is short. Nothing
// when there is no history.
std::optional<ShipPrior> PriorFromHistory(const FleetHistory& history);
