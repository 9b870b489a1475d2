/*
 * Generates mono sample buffers, shapes them and packs them as the bytes of a WAV file. Silence,
 * Noise, Sweep and Tone each return a new buffer; the filters, Decay, Envelope and Normalise
 * change one in place, and Mix adds one into another. Sums may pass 1 on the way, so Normalise
 * scales a finished sound to its peak and EncodeWav clamps whatever is still out of range.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

// The weight of a one-pole filter's new sample for a cutoff.
double PoleWeight(double cutoff) {
    // A cutoff of 0 gives weight 0 and a rising one nears 1; 1200 Hz gives about 0.29.
    return 1 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
    // Low byte first: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The array type admits just four-letter literals, whose closing zero is not written.
void PutTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

} // namespace

std::size_t At(double seconds) {
    // Rounds to the nearest sample, 0.16 s being 3528; seconds must not be negative, as the result
    // is unsigned.
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

Samples Silence(double seconds) {
    return Samples(At(seconds), 0.0f);
}

Samples Noise(double seconds, std::uint32_t seed) {
    Samples samples = Silence(seconds);
    // A xorshift state of 0 would stay 0 for good, so seed 0 becomes 1.
    std::uint32_t state = seed == 0 ? 1 : seed;
    for (float& sample : samples) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        sample = static_cast<float>(state / 2147483648.0 - 1.0);
    }
    return samples;
}

Samples Sweep(double seconds, double from, double to) {
    Samples samples = Silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(samples.size());
        // Adding up the phase keeps the wave unbroken while the frequency glides. Both ends must
        // be above 0; halfway from 150 to 45 Hz the pitch is about 82 Hz.
        phase += TWO_PI * from * std::pow(to / from, along) / SAMPLE_RATE;
        samples[i] = static_cast<float>(std::sin(phase));
    }
    return samples;
}

Samples Tone(double seconds, double frequency, const std::vector<double>& harmonics,
             double vibrato) {
    Samples samples = Silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // A vibrato of 0 makes bend 1; 0.35 semitones swings the pitch by about 2 percent each
        // way.
        const double bend = std::pow(2.0, vibrato * std::sin(TWO_PI * 5.5 * t) / 12);
        phase += TWO_PI * frequency * bend / SAMPLE_RATE;
        double value = 0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            value += harmonics[h] * std::sin(static_cast<double>(h + 1) * phase);
        }
        samples[i] = static_cast<float>(value);
    }
    return samples;
}

void LowPass(Samples& samples, double from, double to) {
    double state = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(samples.size());
        state += PoleWeight(from * std::pow(to / from, along)) * (samples[i] - state);
        samples[i] = static_cast<float>(state);
    }
}

void HighPass(Samples& samples, double cutoff) {
    const double weight = PoleWeight(cutoff);
    double low = 0;
    for (float& sample : samples) {
        // low follows the slow part of the sound, and what remains after taking it away is the
        // high part.
        low += weight * (sample - low);
        sample = static_cast<float>(sample - low);
    }
}

void Decay(Samples& samples, double attack, double halfLife) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // An attack of 0 never reaches the division. With attack 0.01 and half-life 0.22 the gain
        // is 0.5 at 0.23 s.
        const double gain = t < attack ? t / attack : std::exp2(-(t - attack) / halfLife);
        samples[i] = static_cast<float>(samples[i] * gain);
    }
}

void Envelope(Samples& samples, double attack, double release) {
    const double length = static_cast<double>(samples.size()) / SAMPLE_RATE;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // The lowest of the three lines wins, so in a short sound the ramps may cross below 1.
        // Both times are divisors and must be above 0.
        const double gain = std::min({1.0, t / attack, (length - t) / release});
        samples[i] = static_cast<float>(samples[i] * std::max(gain, 0.0));
    }
}

void Mix(Samples& into, const Samples& part, double start, double gain) {
    const std::size_t offset = At(start);
    // The buffer grows to hold the part's end but never shrinks; a gap before the part is silence.
    into.resize(std::max(into.size(), offset + part.size()), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) {
        into[offset + i] += static_cast<float>(part[i] * gain);
    }
}

void Normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent buffer has no peak to divide by and stays as it is.
    if (loudest > 0) {
        for (float& sample : samples) {
            sample = static_cast<float>(sample * peak / loudest);
        }
    }
}

std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    PutTag(bytes, "RIFF");
    // The 36 bytes are "WAVE" (4), the format chunk with its header (24) and the data chunk's
    // header (8).
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);              // the format chunk's size
    PutLittleEndian(bytes, 1, 2);               // PCM
    PutLittleEndian(bytes, 1, 2);               // mono
    PutLittleEndian(bytes, SAMPLE_RATE, 4);     // samples a second
    PutLittleEndian(bytes, SAMPLE_RATE * 2, 4); // bytes a second
    PutLittleEndian(bytes, 2, 2);               // bytes a sample
    PutLittleEndian(bytes, 16, 2);              // bits a sample
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
        // The cast wraps negative values to two's complement, so -1 is written as FF FF.
        PutLittleEndian(bytes, static_cast<std::uint32_t>(value), 2);
    }
    return bytes;
}

} // namespace soundgen
