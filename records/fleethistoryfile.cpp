#include "fleethistoryfile.h"

#include "ownfile.h"

#include <filesystem>

std::string FleetHistoryPath(const std::string& championsPath) {
    if (championsPath.empty()) {
        return {};
    }
    return (std::filesystem::path(championsPath).parent_path() / HISTORY_FILE_NAME).string();
}

std::optional<FleetHistory> LoadFleetHistory(const std::string& path) {
    const auto file = platform::ReadOwnFile(path, HISTORY_FILE_MOST_BYTES);
    if (!file) {
        return std::nullopt;
    }
    if (file->bytes.empty()) {
        return FleetHistory{};
    }
    return ReadFleetHistory(file->bytes);
}

bool SaveFleetHistory(const std::string& path, const FleetHistory& history) {
    return platform::ReplaceOwnFile(path, EncodeFleetHistory(history));
}
