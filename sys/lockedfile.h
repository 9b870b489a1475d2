// LockedFile is a regular file held open for reading and writing, or for
// reading only where it may not be written (its mode, a read-only file
// system), and locked exclusively for as long as the object holds it: no
// other process, and no other LockedFile in this process, can hold the same
// file meanwhile. Opening creates a missing file and never truncates an
// existing one; it never
// follows a symbolic link and refuses whatever is not a regular file (a
// directory, a FIFO, a device), so nothing but the file itself is ever read
// or written. While nothing is held, reads yield nothing and writes do nothing.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

class LockedFile {
public:
    // Reads look at most readLimit bytes into the file.
    explicit LockedFile(std::size_t readLimit = std::numeric_limits<std::size_t>::max())
        : m_readLimit(readLimit) {}
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // Opens and locks path (relative paths name the current directory). Fails,
    // holding nothing, when the file cannot be opened, is not a regular file
    // or someone else holds it.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Held for reading only: Replace fails and leaves the file as it is.
    bool IsReadOnly() const { return IsOpen() && m_readOnly; }
    // After a failed Open: whether it failed only because someone else holds
    // the file, so that it may open later.
    bool HeldElsewhere() const { return m_heldElsewhere; }

    // The content, or its first readLimit bytes; empty when nothing is held
    // or the read fails.
    std::string ReadAll() const;

    // Makes bytes the whole content: one write at offset 0, then the cut to the
    // new length, then a flush to the disk. When the old content is longer,
    // the write also blanks the rest of it, as far as reads look, with spaces,
    // so a process that dies between the write and the cut leaves the new
    // bytes followed only by spaces, never by remnants of the old content.
    bool Replace(std::string_view bytes);

    // Releases the lock and closes the file; holding nothing is fine.
    void Close();

private:
    std::size_t m_readLimit;
    int m_fd = -1;
    bool m_readOnly = false;
    bool m_heldElsewhere = false;
};

} // namespace platform
