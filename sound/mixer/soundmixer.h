// CSoundMixer makes the one stream of 16-bit mono samples that the game's
// sound output plays for as long as it runs: each sound asked for begins
// where the schedule of a burst puts it on the stream's own clock (the
// samples rendered so far), sounds that overlap are added and clipped to the
// sample's range, and where nothing plays the stream is silence. It never
// runs dry, so the output it feeds never starves and never stops. Qt-free:
// what comes out when is plain arithmetic on the samples given.
#pragma once

#include "sounds.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CSoundMixer {
public:
    using Samples = std::vector<std::int16_t>;

    // The sounds at rate samples a second.
    CSoundMixer(int rate, SoundSamples sounds);

    // Sound begins at the next sample rendered, or after the lead of the
    // sound before it while a burst is under way.
    void Play(Sound sound);
    // Silences what plays and drops what waits.
    void Clear();
    // The next samples of the stream, as many as out holds.
    void Render(std::span<std::int16_t> out);

private:
    struct Voice {
        Sound sound;
        std::int64_t start; // on the stream's clock, in samples
    };

    std::int64_t MsOf(std::int64_t samples) const;
    std::int64_t SamplesOf(std::int64_t ms) const;

    int m_rate;
    SoundSamples m_sounds;
    std::vector<Voice> m_voices;
    std::vector<std::int32_t> m_sum;
    CSoundSchedule m_schedule;
    std::int64_t m_clock = 0;
};
