// CSoundPlayer plays the game's sounds, embedded as 16-bit mono WAV files
// under ":/sound/", through one audio output on the desktop's default device
// that lives as long as the player: on a thread of its own the output pulls
// a stream that a CSoundMixer renders, so every sound asked for is heard in
// its turn, at any pace, overlapping where events overlap, however busy the
// user-interface thread. (One short-lived output a sound lost most of them
// on some sound servers and after a minute or two all.) Nothing is opened
// until Prepare (or the first Play); with no output device, or one that
// cannot play the sounds' format, it stays silent, which is no error, and
// looks again at the next Prepare. Stop pauses the output.
#pragma once

#include "sounds.h"

#include <QObject>
#include <QThread>

#include <memory>

class CSoundPlayer : public QObject, public ISoundPlayer {
public:
    CSoundPlayer();
    ~CSoundPlayer() override;

    void Prepare() override;
    void Play(Sound sound) override;
    void Stop() override;

private:
    class CMixerStream;
    class COutput;

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<CMixerStream> m_stream;
    std::unique_ptr<COutput> m_output;
};
