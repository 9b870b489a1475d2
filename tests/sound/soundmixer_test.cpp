// What sample the mixer's stream holds when: each sound where its turn puts
// it, overlapping sounds added and clipped, silence elsewhere, and the same
// stream however the output happens to slice its reads. At a rate of 1000 a
// sample is a millisecond, so the leads of a burst read as sample counts.
#include "case_name.h"
#include "soundmixer.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Samples = CSoundMixer::Samples;

// Each sound a short ramp of its own, told apart by its first value; Blast
// and Won are longer than the lead of a shot, so a burst overlaps them.
SoundSamples Ramps() {
    const int lengths[SOUND_COUNT] = {5, 4, 400, 1200, 6};
    SoundSamples sounds;
    for (std::size_t i = 0; i < SOUND_COUNT; ++i) {
        sounds[i].resize(static_cast<std::size_t>(lengths[i]));
        std::iota(sounds[i].begin(), sounds[i].end(), static_cast<std::int16_t>(1000 * (i + 1)));
    }
    return sounds;
}

Samples Render(CSoundMixer& mixer, std::size_t count, std::size_t slice) {
    Samples out(count, -1);
    for (std::size_t at = 0; at < count; at += slice) {
        mixer.Render(std::span(out).subspan(at, std::min(slice, count - at)));
    }
    return out;
}

// The stream that the sounds make when each begins where starts says.
Samples Expected(std::size_t count, const std::multimap<std::size_t, Sound>& starts) {
    const auto sounds = Ramps();
    std::vector<std::int32_t> sum(count, 0);
    for (const auto& [start, sound] : starts) {
        const Samples& samples = sounds[static_cast<std::size_t>(sound)];
        for (std::size_t i = 0; i < samples.size() && start + i < count; ++i) {
            sum[start + i] += samples[i];
        }
    }
    return Samples(sum.begin(), sum.end());
}

struct Ask {
    std::size_t after; // samples rendered before the sound is asked for
    Sound sound;
};

struct StreamCase {
    const char* name;
    std::vector<Ask> asks;
    std::multimap<std::size_t, Sound> starts;
};

const StreamCase STREAM_CASES[] = {
    {"NothingAskedIsSilence", {}, {}},
    {"ASoundBeginsAtTheNextSample", {{37, Sound::Hit}}, {{37, Sound::Hit}}},
    {"ABurstIsHeardOneAfterAnother",
     {{0, Sound::Splash}, {0, Sound::Hit}, {0, Sound::Blast}, {0, Sound::Won}},
     {{0, Sound::Splash}, {260, Sound::Hit}, {520, Sound::Blast}, {1170, Sound::Won}}},
    {"AShotDuringABurstWaitsItsTurn",
     {{0, Sound::Blast}, {100, Sound::Splash}, {700, Sound::Lost}},
     {{0, Sound::Blast}, {650, Sound::Splash}, {910, Sound::Lost}}},
    {"OverlappingSoundsAdd",
     {{0, Sound::Won}, {0, Sound::Splash}},
     {{0, Sound::Won}, {1000, Sound::Splash}}},
    {"AfterAPauseASoundBeginsAtOnce",
     {{0, Sound::Splash}, {0, Sound::Hit}, {2000, Sound::Lost}},
     {{0, Sound::Splash}, {260, Sound::Hit}, {2000, Sound::Lost}}},
};

class MixerStreamTest : public testing::TestWithParam<std::tuple<StreamCase, std::size_t>> {};

TEST_P(MixerStreamTest, HoldsEachSoundWhereItsTurnPutsIt) {
    const auto& [stream, slice] = GetParam();
    CSoundMixer mixer(1000, Ramps());
    const std::size_t count = 3000;
    Samples out;
    for (const Ask& ask : stream.asks) {
        const Samples part = Render(mixer, ask.after - std::min(ask.after, out.size()), slice);
        out.insert(out.end(), part.begin(), part.end());
        mixer.Play(ask.sound);
    }
    const Samples rest = Render(mixer, count - out.size(), slice);
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(out, Expected(count, stream.starts));
}

INSTANTIATE_TEST_SUITE_P(Slices, MixerStreamTest,
                         testing::Combine(testing::ValuesIn(STREAM_CASES),
                                          testing::Values(1, 7, 4096)),
                         [](const testing::TestParamInfo<MixerStreamTest::ParamType>& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::to_string(std::get<1>(row.param));
                         });

TEST(MixerTest, OverlappingSoundsAreClippedToTheSampleRange) {
    SoundSamples sounds;
    sounds[static_cast<std::size_t>(Sound::Won)] = Samples(2000, 30000);
    sounds[static_cast<std::size_t>(Sound::Lost)] = Samples(2000, -30000);
    CSoundMixer mixer(1000, sounds);
    mixer.Play(Sound::Splash); // no samples: silent, but it takes its turn
    mixer.Play(Sound::Won);
    mixer.Play(Sound::Won);
    Samples out = Render(mixer, 2000, 500);
    EXPECT_EQ(out[259], 0);
    EXPECT_EQ(out[260], 30000);
    EXPECT_EQ(out[1260], 32767) << "two loud sounds at once";
    mixer.Clear();
    mixer.Play(Sound::Lost);
    mixer.Play(Sound::Lost);
    out = Render(mixer, 2000, 500);
    EXPECT_EQ(out[0], -30000);
    EXPECT_EQ(out[1000], -32768);
}

TEST(MixerTest, ClearSilencesWhatPlaysAndDropsWhatWaits) {
    CSoundMixer mixer(1000, Ramps());
    mixer.Play(Sound::Won);
    mixer.Play(Sound::Blast);
    Render(mixer, 100, 100);
    mixer.Clear();
    EXPECT_EQ(Render(mixer, 2000, 300), Samples(2000, 0));
    mixer.Play(Sound::Hit);
    EXPECT_EQ(Render(mixer, 10, 10), Expected(10, {{0, Sound::Hit}}))
        << "nothing waits after Clear";
}

// At the sounds' own rate a lead of 260 ms is 5733 samples.
TEST(MixerTest, LeadsAreCountedAtTheStreamsRate) {
    SoundSamples sounds;
    sounds[static_cast<std::size_t>(Sound::Hit)] = {7};
    CSoundMixer mixer(22050, sounds);
    mixer.Play(Sound::Hit);
    mixer.Play(Sound::Hit);
    const Samples out = Render(mixer, 6000, 1024);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[5733], 7);
    EXPECT_EQ(std::count(out.begin(), out.end(), 7), 2);
}

} // namespace
