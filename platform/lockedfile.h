// LockedFile is a file held open for reading and writing and locked
// exclusively for as long as the object holds it: no other process, and no
// other LockedFile in this process, can hold the same file meanwhile. Opening
// creates a missing file and never truncates an existing one. While nothing is
// held, reads yield nothing and writes do nothing.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LockedFile {
public:
    LockedFile() = default;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // Opens and locks path (relative paths name the current directory). Fails,
    // holding nothing, when the file cannot be opened or someone else holds it.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }

    // The whole content; empty when nothing is held or the read fails.
    std::string ReadAll() const;

    // Makes bytes the whole content: one write at offset 0, then the cut to the
    // new length, then a flush to the disk. When the old content is longer,
    // the write also blanks the rest of it with spaces, so a process that dies
    // between the write and the cut leaves the new bytes followed only by
    // spaces, never by remnants of the old content.
    bool Replace(std::string_view bytes);

    // Releases the lock and closes the file; holding nothing is fine.
    void Close();

private:
    int m_fd = -1;
};

} // namespace platform
