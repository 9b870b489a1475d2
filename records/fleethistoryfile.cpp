#include "fleethistoryfile.h"

#include "storedfile.h"

std::string FleetHistoryPath(const std::string& championsPath) {
    return platform::FileBeside(championsPath, HISTORY_FILE_NAME);
}

FleetHistory LoadFleetHistory(const std::string& path) {
    const platform::StoredBytes file = platform::ReadStoredFile(path, HISTORY_FILE_MOST_BYTES);
    return file.state == platform::StoredState::Read ? DecodeFleetHistory(file.bytes)
                                                     : FleetHistory{};
}

bool SaveFleetHistory(const std::string& path, const FleetHistory& history) {
    return platform::ReplaceStoredFile(path, EncodeFleetHistory(history));
}
