// Small files of the game's own (the past fleets, the user's choices) read
// and replaced the safe way: only a regular file is read, without following
// a link and without waiting (a FIFO or a device is never opened for long),
// at most a bounded number of bytes; a file is replaced by a new file of its
// own made with O_EXCL in the same folder, written, flushed to the disk and
// renamed over the old one, so nothing is ever written through a link and a
// crash leaves the old content or the new, never a part. No Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct OwnFileContent {
    bool missing = false; // there is no file: its content is empty
    std::string bytes;    // at most the limit plus one, to tell a larger file
};

// None when something is there that is not a readable regular file.
std::optional<OwnFileContent> ReadOwnFile(const std::string& path, std::size_t limit);

// False when the file could not be replaced; it is then as it was.
bool ReplaceOwnFile(const std::string& path, std::string_view bytes);

} // namespace platform
