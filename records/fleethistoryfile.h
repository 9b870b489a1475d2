// The file that keeps the fleets of a player's past games against the
// computer beside the champions table. Reading never fails: a missing,
// unreadable, linked or oversized file, or one that is not a history, is no
// history. Writing replaces the file whole through a new temporary file (see
// platform/storedfile.h) and never writes through a link.
#pragma once

#include "fleethistory.h"

#include <string>

// The history's file beside the champions table's file; empty when the
// table is not kept.
std::string FleetHistoryPath(const std::string& championsPath);

FleetHistory LoadFleetHistory(const std::string& path);
// False when the file could not be written; the history is then not kept.
bool SaveFleetHistory(const std::string& path, const FleetHistory& history);
