// The file that keeps the fleets of a player's past games against the
// computer beside the champions table. A missing or empty file is an empty
// history; a file that is there but cannot be read or is no history of
// this version (another user's, a damaged one, a later version's, a link, a
// FIFO) is left as it is: reading it gives none, and it is never written
// over. Only a regular file is opened, without following a link and without
// waiting. Writing replaces the file whole: a new file of its own in the
// same folder (made anew, never through a link) renamed over the old one,
// so a crash leaves the old history or the new one, never a part.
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
