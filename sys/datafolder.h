// The folder in which the game keeps a user's files when asked to, and making
// a folder ready to hold them. No Qt.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME/<application>, or $HOME/.local/share/<application> when
// XDG_DATA_HOME is unset or not an absolute path (the XDG base directory
// rules); empty when HOME is needed and unset.
std::string UserDataFolder(const std::string& application);

// Creates folder and every missing folder above it, each with mode 0700 (an
// existing one keeps its mode), and tells whether folder now is a folder in
// which this process may create and write files.
bool PrepareFolder(const std::string& folder);

} // namespace platform
