#include "lockedfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

LockedFile::~LockedFile() {
    Close();
}

namespace {

// Not blocking, so that opening a FIFO or a device cannot hang; a regular
// file is then read and written as usual.
constexpr int OPEN_FLAGS = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

} // namespace

bool LockedFile::Open(const std::string& path) {
    Close();
    m_heldElsewhere = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | OPEN_FLAGS, 0644);
    m_readOnly = fd < 0 && (errno == EACCES || errno == EROFS);
    if (m_readOnly) {
        fd = ::open(path.c_str(), O_RDONLY | OPEN_FLAGS);
    }
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // A lock belongs to the open file description, so a second open in this
    // process is refused just like one in another process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

std::string LockedFile::ReadAll() const {
    std::string content;
    if (!IsOpen()) {
        return content;
    }
    char chunk[4096];
    while (content.size() < m_readLimit) {
        const std::size_t wanted = std::min(sizeof chunk, m_readLimit - content.size());
        const ssize_t got = ::pread(m_fd, chunk, wanted, static_cast<off_t>(content.size()));
        if (got > 0) {
            content.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return content;
        } else if (errno != EINTR) {
            return {};
        }
    }
    return content;
}

bool LockedFile::Replace(std::string_view bytes) {
    struct stat info {};
    if (!IsOpen() || m_readOnly || ::fstat(m_fd, &info) != 0) {
        return false;
    }
    std::string image(bytes);
    const auto oldLength = std::min(static_cast<std::size_t>(info.st_size), m_readLimit);
    if (oldLength > image.size()) {
        image.resize(oldLength, ' ');
    }
    for (std::size_t done = 0; done < image.size();) {
        const ssize_t put =
            ::pwrite(m_fd, image.data() + done, image.size() - done, static_cast<off_t>(done));
        if (put > 0) {
            done += static_cast<std::size_t>(put);
        } else if (put == 0 || errno != EINTR) {
            return false;
        }
    }
    return ::ftruncate(m_fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(m_fd) == 0;
}

void LockedFile::Close() {
    if (IsOpen()) {
        ::close(m_fd); // closing the last descriptor releases the lock
        m_fd = -1;
    }
}

} // namespace platform
