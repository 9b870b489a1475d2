// The file that keeps the fleets of a player's past games against the
// computer beside the champions table. A missing or empty file is an empty
// history; a file that is there but cannot be read or is no history of this
// version (another user's, a damaged one, a later version's, a link, a
// FIFO, an oversized one) is left as it is: reading it gives none, and it
// is not written over. Writing replaces the file whole through a new
// temporary file (see sys/storedfile.h) and never writes through a link.
#pragma once

#include "fleethistory.h"

#include <optional>
#include <string>

// The history's file beside the champions table's file; empty when the
// table is not kept.
std::string FleetHistoryPath(const std::string& championsPath);

std::optional<FleetHistory> LoadFleetHistory(const std::string& path);
// False when the file could not be written; the history is then not kept.
bool SaveFleetHistory(const std::string& path, const FleetHistory& history);
