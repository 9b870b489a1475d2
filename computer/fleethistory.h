// The fleets this player hid in past games against the computer, newest
// last, which the hard computer learns from.
//
// Kept as a small text file of its own beside the champions table: a first
// line "kelvora fleets 1", then one line per game of 100 digits, 1 where a
// deck stood, row by row from the top-left cell. At most HISTORY_FLEETS games
// are kept, the oldest dropped first. Anything else is no history at all: an
// empty, truncated, oversized or garbled file is ignored, never fatal.
#pragma once

#include "cellset.h"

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
