// The user's configuration: the choices the game remembers from one run to
// the next, kept in $XDG_CONFIG_HOME/kelvora/kelvora.conf (by default
// ~/.config/kelvora/kelvora.conf) in the INI form that QSettings reads. Never
// the champions table, whose file and format are fixed. Each part of the game
// keeps its keys as "group/key" under a group of its own ("computer/level",
// "window/zoom", "sound/on", ...).
//
// The file is untrusted: only a regular file is read, without following a
// link or waiting, and a choice is written through a new file renamed over
// it, never through a link into its target. Writers wait for each other's
// lock a moment only; a choice that could not be written then, or while the
// file is something else (a link, a folder), stays for this run and the
// game says nothing more.
#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace platform {

// A handle on the user's configuration; what it writes is on disk, or kept
// for this run, by the time setValue returns.
class UserChoices {
public:
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);
    QString fileName() const;
};

std::unique_ptr<UserChoices> UserSettings();

} // namespace platform
