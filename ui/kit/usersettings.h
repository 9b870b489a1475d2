// The user's configuration: the choices the game remembers from one run to
// the next, kept in $XDG_CONFIG_HOME/kelvora/kelvora.conf (by default
// ~/.config/kelvora/kelvora.conf). Never the champions table, whose file and
// format are fixed. Each part of the game keeps its keys as "group/key"
// under a group of its own ("computer/level", "window/zoom", "sound/on", ...).
#pragma once

#include <QSettings>

#include <memory>

namespace platform {

// A fresh handle on the user's configuration; what it writes is on disk by
// the time it is destroyed.
std::unique_ptr<QSettings> UserSettings();

} // namespace platform
