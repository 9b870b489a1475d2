/*
 * Builds the path of a user's data folder from the environment, and creates a folder level by
 * level before checking that it can be used.
 */
#include "datafolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string UserDataFolder(const std::string& application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/" + application;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return {};
    }
    return std::string(home) + "/.local/share/" + application;
}

bool PrepareFolder(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    // Each prefix ending before a slash, then the whole path.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        // For "/a/b" the prefixes are "/a" and "/a/b"; at npos substr yields the whole path.
        const std::string prefix = folder.substr(0, end);
        // EEXIST also comes back for a plain file of that name, so the stat below must still
        // confirm a folder.
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace platform
