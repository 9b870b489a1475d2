/*
 * Play turns each request into a voice with a start on the sample clock; Render adds the voices
 * into 32-bit sums, clips them and advances the clock that later calls count from. Nothing here
 * locks, so callers on different threads must take turns.
 */
#include "soundmixer.h"

#include <algorithm>
#include <limits>

CSoundMixer::CSoundMixer(int rate, SoundSamples sounds)
    : m_rate(rate), m_sounds(std::move(sounds)) {}

std::int64_t CSoundMixer::MsOf(std::int64_t samples) const {
    return samples * 1000 / m_rate;
}

std::int64_t CSoundMixer::SamplesOf(std::int64_t ms) const {
    return ms * m_rate / 1000;
}

void CSoundMixer::Play(Sound sound) {
    const std::int64_t start = SamplesOf(m_schedule.StartOf(sound, MsOf(m_clock)));
    // The trip through milliseconds rounds down (at 22050 a second, sample 100 is 4 ms, which is
    // sample 88), so without the max a voice could start behind the clock and lose its first
    // samples.
    m_voices.push_back({sound, std::max(start, m_clock)});
}

void CSoundMixer::Clear() {
    m_voices.clear();
    m_schedule.Clear();
}

void CSoundMixer::Render(std::span<std::int16_t> out) {
    const auto count = static_cast<std::int64_t>(out.size());
    m_sum.assign(out.size(), 0);
    for (const Voice& voice : m_voices) {
        const Samples& samples = m_sounds[static_cast<std::size_t>(voice.sound)];
        // With the clock at 1000, 512 samples wanted and a 400-sample voice starting at 1200, this
        // call adds 1200 to 1511 and the next one the last 88.
        const std::int64_t from = std::max(voice.start, m_clock);
        const std::int64_t to =
            std::min(voice.start + static_cast<std::int64_t>(samples.size()), m_clock + count);
        for (std::int64_t at = from; at < to; ++at) {
            m_sum[static_cast<std::size_t>(at - m_clock)] +=
                samples[static_cast<std::size_t>(at - voice.start)];
        }
    }
    std::transform(m_sum.begin(), m_sum.end(), out.begin(), [](std::int32_t sum) {
        return static_cast<std::int16_t>(
            std::clamp<std::int32_t>(sum, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
    });
    m_clock += count;
    std::erase_if(m_voices, [this](const Voice& voice) {
        return voice.start + static_cast<std::int64_t>(
                                 m_sounds[static_cast<std::size_t>(voice.sound)].size()) <=
               m_clock;
    });
}
