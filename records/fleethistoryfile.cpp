/*
 * Joins the history's encoding to the stored-file helpers, so that loading can tell a fresh start
 * from a file to be left alone.
 */
#include "fleethistoryfile.h"

#include "storedfile.h"

std::string FleetHistoryPath(const std::string& championsPath) {
    return platform::FileBeside(championsPath, HISTORY_FILE_NAME);
}

std::optional<FleetHistory> LoadFleetHistory(const std::string& path) {
    const platform::StoredBytes file = platform::ReadStoredFile(path, HISTORY_FILE_MOST_BYTES);
    if (file.state == platform::StoredState::Missing ||
        (file.state == platform::StoredState::Read && file.bytes.empty())) {
        return FleetHistory{};
    }
    // The file is there but was not read; an empty history here would invite the caller to save
    // over it.
    if (file.state != platform::StoredState::Read) {
        return std::nullopt;
    }
    return ReadFleetHistory(file.bytes);
}

bool SaveFleetHistory(const std::string& path, const FleetHistory& history) {
    return platform::ReplaceStoredFile(path, EncodeFleetHistory(history));
}
