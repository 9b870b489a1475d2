// CSoundPlayer plays the game's sounds, embedded as WAV files under
// ":/sound/", through Qt Multimedia's sound effects on the desktop's default
// output. Nothing is loaded until Prepare (or the first Play); with no output
// device at all it loads nothing and stays silent, which is no error, and
// looks again at the next Prepare. A sound that waits for its turn in a
// burst is started by a timer on the user-interface thread.
#pragma once

#include "sounds.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <memory>

class QSoundEffect;

class CSoundPlayer : public QObject, public ISoundPlayer {
public:
    CSoundPlayer();
    ~CSoundPlayer() override;

    void Prepare() override;
    void Play(Sound sound) override;
    void Stop() override;

private:
    void Start(Sound sound, unsigned generation);

    std::array<std::unique_ptr<QSoundEffect>, 5> m_effects;
    CSoundSchedule m_schedule;
    QElapsedTimer m_clock;
    unsigned m_generation = 0; // grows at each Stop, so that no waiting sound starts after it
};
