#include "fleethistoryfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::string FleetHistoryPath(const std::string& championsPath) {
    if (championsPath.empty()) {
        return {};
    }
    return (std::filesystem::path(championsPath).parent_path() / HISTORY_FILE_NAME).string();
}

std::optional<FleetHistory> LoadFleetHistory(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Fd() < 0) {
        return errno == ENOENT ? std::optional(FleetHistory{}) : std::nullopt;
    }
    struct stat status {};
    if (fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // One byte past the bound tells an oversized file without reading it all.
    std::string bytes(HISTORY_FILE_MOST_BYTES + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const auto read = ::read(file.Fd(), bytes.data() + got, bytes.size() - got);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return std::nullopt;
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    if (bytes.empty()) {
        return FleetHistory{};
    }
    return ReadFleetHistory(bytes);
}

bool SaveFleetHistory(const std::string& path, const FleetHistory& history) {
    if (path.empty()) {
        return false;
    }
    // mkostemp makes the file with O_EXCL: never one that is there, nor
    // through a link.
    std::string temporary = path + ".XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Fd() < 0) {
        return false;
    }
    const bool written = fchmod(file.Fd(), 0644) == 0 &&
                         WriteAll(file.Fd(), EncodeFleetHistory(history)) &&
                         fsync(file.Fd()) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        unlink(temporary.c_str());
    }
    return written;
}
