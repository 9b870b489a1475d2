// The small files the game keeps beside its data file, read and written so
// that nothing outside them is touched: a read never follows a symbolic link
// and looks at no more than a bound, and a replacement is written into a new
// temporary file beside the file (created afresh, so never through a link),
// flushed to the disk and renamed over it, so a crash leaves the old content
// or the new one, never a part. No Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class StoredState {
    Missing,    // nothing of that name: a first run
    Read,       // the bytes are the whole file
    Oversized,  // larger than the bound
    Linked,     // a symbolic link stands there
    Unreadable, // not a regular file, or not ours to read
};

struct StoredBytes {
    StoredState state = StoredState::Missing;
    std::string bytes; // with Read only
};

// The file called name in the folder of path; empty when path is empty (a
// data file that is not kept keeps nothing beside it).
std::string FileBeside(const std::string& path, const char* name);

// At most mostBytes are taken; a file of more is Oversized.
StoredBytes ReadStoredFile(const std::string& path, std::size_t mostBytes);

// Makes bytes the whole content of path. False, with path as it was and no
// temporary file left, when a step fails or what stands at path is not a
// regular file (a link, a folder).
bool ReplaceStoredFile(const std::string& path, std::string_view bytes);

} // namespace platform
