/*
 * Reads and replaces whole files through POSIX descriptors and reports each outcome as a value. A
 * read opens the path first and then judges the open descriptor with fstat, so the kind that is
 * checked belongs to the very file that is read. A replacement fills a new file in the same
 * folder, flushes it and renames it over the target, in that order, and removes the new file when
 * a step fails.
 */
#include "storedfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// With O_NOFOLLOW, open fails with ELOOP when the last part of the path is a symbolic link.
StoredState StateOfFailedOpen(int error) {
    switch (error) {
    case ENOENT:
        return StoredState::Missing;
    case ELOOP:
        return StoredState::Linked;
    default:
        return StoredState::Unreadable;
    }
}

// write may take only part of the bytes, so the rest is offered again until none is left. A call
// interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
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

std::string FileBeside(const std::string& path, const char* name) {
    if (path.empty()) {
        return {};
    }
    return (std::filesystem::path(path).parent_path() / name).string();
}

StoredBytes ReadStoredFile(const std::string& path, std::size_t mostBytes) {
    // Non-blocking, so a FIFO put in the file's place cannot hold the game.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return {StateOfFailedOpen(errno), {}};
    }
    StoredBytes result{StoredState::Read, {}};
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.state = StoredState::Unreadable;
    } else {
        // One byte past the bound tells an oversized file without reading it all.
        std::string bytes(mostBytes + 1, '\0');
        std::size_t taken = 0;
        // With mostBytes 10 the buffer holds 11 bytes: a file of 10 ends at got == 0 with taken 10
        // and is Read, while an 11th byte makes it Oversized.
        while (taken < bytes.size()) {
            const ssize_t got = read(fd, bytes.data() + taken, bytes.size() - taken);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                result.state = StoredState::Unreadable;
                break;
            }
            if (got == 0) {
                break;
            }
            taken += static_cast<std::size_t>(got);
        }
        bytes.resize(taken);
        if (result.state == StoredState::Read && taken > mostBytes) {
            result.state = StoredState::Oversized;
        } else if (result.state == StoredState::Read) {
            result.bytes = std::move(bytes);
        }
    }
    close(fd);
    return result;
}

bool ReplaceStoredFile(const std::string& path, std::string_view bytes) {
    struct stat info {};
    // A failing lstat is let through, so a file that does not exist yet can be created.
    if (path.empty() || (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))) {
        return false;
    }
    // mkstemp creates the file with O_EXCL: a name already taken, a link
    // included, is passed over, never opened.
    std::string temporary = path + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so temporary is then the real name for rename
    // and unlink.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    // Closed in a statement of its own, so the descriptor is released even when writing failed.
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace platform
