/*
 * Chooses the sound for a shot and spaces out a burst by remembering when the next sound may
 * begin.
 */
#include "sounds.h"

#include <algorithm>

Sound ShotSound(ShotOutcome outcome) {
    switch (outcome) {
    case ShotOutcome::Wound:
        return Sound::Hit;
    case ShotOutcome::Kill:
        return Sound::Blast;
    case ShotOutcome::Miss:
        break;
    }
    return Sound::Splash;
}

// The blast's rumble is let fade before the phrase that may follow it.
int SoundLeadMs(Sound sound) {
    switch (sound) {
    case Sound::Splash:
    case Sound::Hit:
        return 260;
    case Sound::Blast:
        return 650;
    case Sound::Won:
    case Sound::Lost:
        return 1000;
    }
    return 0;
}

// Two hits asked for at 1000 start at 1000 and 1260; a third at 5000 starts at once.
std::int64_t CSoundSchedule::StartOf(Sound sound, std::int64_t now) {
    const std::int64_t start = std::max(now, m_nextFree);
    m_nextFree = start + SoundLeadMs(sound);
    return start;
}
