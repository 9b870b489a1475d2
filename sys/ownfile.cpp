/*
 * Reads a file into memory up to a limit, and replaces one through a temporary file renamed over
 * it. A guard closes the descriptor on every return. Failed system calls come back as return
 * values, and a missing file is told apart from an unusable one.
 */
#include "ownfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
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
        // Zero bytes written counts as failure, since retrying might never end.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<OwnFileContent> ReadOwnFile(const std::string& path, std::size_t limit) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Fd() < 0) {
        // A link as the last path component fails with ELOOP, so it gives none, not missing.
        return errno == ENOENT ? std::optional(OwnFileContent{true, {}}) : std::nullopt;
    }
    struct stat status {};
    if (fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // With a limit of 10, up to 11 bytes are read; getting 11 means too large.
    std::string bytes(limit + 1, '\0');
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
    return OwnFileContent{false, std::move(bytes)};
}

bool ReplaceOwnFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    // The chosen name overwrites the X's in place, for rename and unlink below.
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Fd() < 0) {
        return false;
    }
    // The first failure ends the chain, so rename runs only after the bytes are flushed. mkostemp
    // creates with mode 0600; fchmod lets others read.
    const bool replaced = fchmod(file.Fd(), 0644) == 0 && WriteAll(file.Fd(), bytes) &&
                          fsync(file.Fd()) == 0 &&
                          std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        unlink(temporary.c_str());
    }
    return replaced;
}

} // namespace platform
