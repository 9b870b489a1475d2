// The few pieces the game's sounds are made of: a sample buffer at one rate,
// noise from a fixed seed (so a run writes the same bytes every time), tones
// and sweeps, one-pole filters and envelopes. Plain C++, no audio library.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int SAMPLE_RATE = 22050;

// Mono samples in -1..1, SAMPLE_RATE a second.
using Samples = std::vector<float>;

Samples Silence(double seconds);
// The sample index of a time.
std::size_t At(double seconds);

// White noise in -1..1; the same seed gives the same noise.
Samples Noise(double seconds, std::uint32_t seed);
// A sine whose frequency glides from `from` to `to` hertz (exponentially).
Samples Sweep(double seconds, double from, double to);
// A tone with harmonics of falling weight, for the phrases: harmonics[i]
// weighs the (i + 1)-th harmonic. vibrato is a depth in semitones at 5.5 Hz.
Samples Tone(double seconds, double frequency, const std::vector<double>& harmonics,
             double vibrato = 0);

// One-pole filters; cutoff glides from `from` to `to` hertz over the sound.
void LowPass(Samples& samples, double from, double to);
void HighPass(Samples& samples, double cutoff);

// attack seconds up to 1, then an exponential fall with the given half-life.
void Decay(Samples& samples, double attack, double halfLife);
// attack, hold at 1 until release seconds before the end, then linear to 0.
void Envelope(Samples& samples, double attack, double release);

// Adds `part` times gain into `into` from `start` seconds on, growing it.
void Mix(Samples& into, const Samples& part, double start, double gain = 1);
// Scales so that the loudest sample is `peak`.
void Normalise(Samples& samples, double peak);

// 16-bit mono PCM in a RIFF WAVE file.
std::vector<std::uint8_t> EncodeWav(const Samples& samples);

} // namespace soundgen
