#include "heard_sounds.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Louder than this is a sound beginning; the null sink's silence is zeros.
constexpr int LOUD = 64;
// At most this share of a sound's energy may differ for it to be heard.
constexpr double MISMATCH = 0.01;

// A sound server may drop the first milliseconds of a stream that starts;
// the rest of the sound is heard all the same.
constexpr int CUT_MS = 20;

template <class Sample>
std::size_t FirstLoud(const std::vector<Sample>& samples, std::size_t from) {
    const auto loud =
        std::find_if(samples.begin() + static_cast<long>(std::min(from, samples.size())),
                     samples.end(), [](Sample sample) { return std::abs(sample) > LOUD; });
    return static_cast<std::size_t>(loud - samples.begin());
}

struct Found {
    std::size_t start;     // where the sound begins in the recording
    std::size_t heardFrom; // its first sample the recording holds
};

// Where the sound that the recording holds from onset on begins, if the
// recording there is that sound (perhaps with its head cut) for span samples.
std::optional<Found> BestStart(const std::vector<std::int32_t>& recording, std::size_t onset,
                               const std::vector<std::int16_t>& samples, std::size_t span,
                               std::size_t longestCut) {
    std::optional<Found> best;
    double leastError = 0;
    const std::size_t ownOnset = FirstLoud(samples, 0);
    for (std::size_t into = ownOnset; into <= ownOnset + longestCut && into < span; ++into) {
        if (onset < into || onset - into + span > recording.size()) {
            break;
        }
        const std::size_t start = onset - into;
        double energy = 0;
        double error = 0;
        for (std::size_t i = into; i < span; ++i) {
            energy += static_cast<double>(samples[i]) * samples[i];
            const double difference = recording[start + i] - samples[i];
            error += difference * difference;
        }
        if (error <= MISMATCH * energy && (!best || error < leastError)) {
            best = Found{start, into};
            leastError = error;
        }
    }
    return best;
}

} // namespace

std::vector<std::optional<std::size_t>> WhereHeard(const std::vector<std::int16_t>& recording,
                                                   const std::vector<Sound>& asked,
                                                   const SoundSamples& sounds, int rate) {
    std::vector<std::int32_t> rest(recording.begin(), recording.end());
    std::vector<std::optional<std::size_t>> where;
    const auto lead = static_cast<std::size_t>(SoundLeadMs(Sound::Splash) * rate / 1000);
    const auto longestCut = static_cast<std::size_t>(CUT_MS * rate / 1000);
    std::size_t from = 0;
    for (const Sound sound : asked) {
        const std::vector<std::int16_t>& samples = sounds[static_cast<std::size_t>(sound)];
        const std::size_t onset = FirstLoud(rest, from);
        const std::optional<Found> found =
            BestStart(rest, onset, samples, std::min(lead, samples.size()), longestCut);
        if (!found) {
            where.emplace_back();
            continue;
        }
        for (std::size_t i = found->heardFrom; i < samples.size() && found->start + i < rest.size();
             ++i) {
            rest[found->start + i] -= samples[i];
        }
        where.push_back(found->start);
        from = found->start;
    }
    return where;
}
