// The game's sounds and what plays them. A resolved shot of either side
// sounds as its result (a splash, a hit, a blast for a sunk ship) and the end
// of a game as a phrase; a burst of shots (the computer fires until it
// misses, all at once) is heard one sound after another, each after the
// lead of the one before. Qt-free: the controller calls ISoundPlayer, which
// the desktop build plays through the sound system and tests replace.
#pragma once

#include "boardtypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

enum class Sound { Splash, Hit, Blast, Won, Lost };
inline constexpr std::size_t SOUND_COUNT = 5;
// The embedded sounds are 16-bit mono at this many samples a second.
inline constexpr int SOUND_RATE = 22050;
// The samples of each Sound, in the enum's order.
using SoundSamples = std::array<std::vector<std::int16_t>, SOUND_COUNT>;

// The sound of what a shot did.
Sound ShotSound(ShotOutcome outcome);

// How long a sound plays before the next one of a burst may begin.
int SoundLeadMs(Sound sound);

// When each sound of a burst begins, on the caller's clock in milliseconds.
class CSoundSchedule {
public:
    std::int64_t StartOf(Sound sound, std::int64_t now);
    // Nothing waits any more: the next sound begins at once.
    void Clear() { m_nextFree = 0; }

private:
    std::int64_t m_nextFree = 0;
};

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // Loads the sounds ahead of their first use; nothing once they are.
    virtual void Prepare() = 0;
    // Plays sound, after those still to come; with no sound device, nothing.
    virtual void Play(Sound sound) = 0;
    // Silences what plays and drops what waits.
    virtual void Stop() = 0;
};
