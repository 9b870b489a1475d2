// CSoundCues turns what happens in a game into sounds, while sound is on:
// each resolved shot of either side, and the end of a game as the last
// ship's blast and then the phrase of the win or the loss. Whether sound is
// on is the player's choice (the S key and the caption key), remembered in
// the user's configuration as "sound/on"; it is on until the player turns it
// off. The sounds are loaded when a game starts, not at start-up.
#pragma once

#include "sounds.h"

#include <memory>

class CSoundCues {
public:
    // Plays through the desktop's sound system.
    CSoundCues();
    explicit CSoundCues(std::unique_ptr<ISoundPlayer> player);
    ~CSoundCues();

    // Another player, for tests; what the old one had waiting is dropped.
    void SetPlayer(std::unique_ptr<ISoundPlayer> player);

    bool IsOn() const { return m_on; }
    // Turns sound on or off and remembers it; off silences what plays.
    void Toggle();

    void OnNewGame();
    // A resolved shot of either side.
    void OnShot(ShotOutcome outcome);
    void OnGameEnd(bool won);

private:
    void Play(Sound sound);

    std::unique_ptr<ISoundPlayer> m_player;
    bool m_on;
};
