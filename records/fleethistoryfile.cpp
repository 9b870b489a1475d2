#include "fleethistoryfile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::string FleetHistoryPath(const std::string& championsPath) {
    if (championsPath.empty()) {
        return {};
    }
    return (std::filesystem::path(championsPath).parent_path() / HISTORY_FILE_NAME).string();
}

FleetHistory LoadFleetHistory(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    // One byte past the bound tells an oversized file without reading it all.
    std::string bytes(HISTORY_FILE_MOST_BYTES + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return DecodeFleetHistory(bytes);
}

bool SaveFleetHistory(const std::string& path, const FleetHistory& history) {
    if (path.empty()) {
        return false;
    }
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << EncodeFleetHistory(history);
        file.flush();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}
