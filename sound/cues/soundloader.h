// CSoundModulePlayer is the game's sound player as the controller sees it: on
// its first Prepare (or Play) it loads the sound module (soundmodule.h) and
// hands everything to the player that the module makes. A module that is
// missing or cannot be loaded leaves the game silent, which is no error.
#pragma once

#include "sounds.h"

#include <memory>

class QLibrary;
class QString;

// Where the module lies for a binary in binaryFolder: where the installed
// game keeps it, or else, for a binary in a build tree (a folder above it
// holds CMakeCache.txt), in that tree's lib folder; empty when neither has
// it. Never a folder named when the game was built.
QString FindSoundModule(const QString& binaryFolder);

class CSoundModulePlayer : public ISoundPlayer {
public:
    CSoundModulePlayer();
    ~CSoundModulePlayer() override;

    void Prepare() override;
    void Play(Sound sound) override;
    void Stop() override;

private:
    ISoundPlayer* Loaded();

    // Never unloaded: the player's code is in it, and a QLibrary that goes
    // leaves its library loaded.
    std::unique_ptr<QLibrary> m_module;
    std::unique_ptr<ISoundPlayer> m_player;
    bool m_tried = false;
};
