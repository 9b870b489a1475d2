#include "recipes.h"

namespace soundgen {

namespace {

constexpr double PEAK = 0.7; // about 3 dB below full scale

// Noise that falls from a bright hiss to a dull wash, and a few bubbles
// rising through it.
Samples Splash() {
    Samples splash = Noise(0.55, 11);
    LowPass(splash, 3500, 450);
    Decay(splash, 0.012, 0.09);
    for (const auto& [start, from] : {std::pair{0.16, 320.0}, {0.24, 420.0}, {0.31, 380.0}}) {
        Samples bubble = Sweep(0.05, from, from * 2.2);
        Envelope(bubble, 0.005, 0.03);
        Mix(splash, bubble, start, 0.12);
    }
    Normalise(splash, PEAK);
    return splash;
}

// The gun's thump, a crack, and the ring of struck iron.
Samples Hit() {
    Samples hit = Sweep(0.45, 150, 45);
    Decay(hit, 0.004, 0.07);
    Samples crack = Noise(0.06, 23);
    HighPass(crack, 1200);
    Decay(crack, 0.002, 0.012);
    Mix(hit, crack, 0, 0.8);
    for (const auto& [frequency, gain] : {std::pair{430.0, 0.22}, {1130.0, 0.14}, {1870.0, 0.08}}) {
        Samples ring = Sweep(0.4, frequency, frequency * 0.98);
        Decay(ring, 0.003, 0.06);
        Mix(hit, ring, 0.01, gain);
    }
    Normalise(hit, PEAK);
    return hit;
}

// Two explosions, the second smaller, over a long low rumble.
Samples Blast() {
    Samples blast = Noise(1.1, 37);
    LowPass(blast, 900, 120);
    Decay(blast, 0.01, 0.22);
    for (const auto& [start, gain] : {std::pair{0.0, 1.0}, {0.24, 0.6}}) {
        Samples boom = Sweep(0.7, 90, 32);
        Decay(boom, 0.005, 0.12);
        Mix(blast, boom, start, 0.9 * gain);
        Samples crack = Noise(0.08, 41 + static_cast<std::uint32_t>(start * 100));
        HighPass(crack, 900);
        Decay(crack, 0.002, 0.018);
        Mix(blast, crack, start, 0.7 * gain);
    }
    Normalise(blast, PEAK);
    return blast;
}

// Notes one after another, each a tone with its own envelope.
struct Note {
    double frequency;
    double seconds;
};

Samples Phrase(const std::vector<Note>& notes, const std::vector<double>& harmonics,
               double lastVibrato) {
    Samples phrase;
    double start = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        Samples tone =
            Tone(notes[i].seconds, notes[i].frequency, harmonics, last ? lastVibrato : 0);
        Envelope(tone, 0.01, last ? notes[i].seconds * 0.6 : 0.04);
        Mix(phrase, tone, start);
        start += notes[i].seconds * 0.92; // each note runs a little into the next
    }
    Normalise(phrase, PEAK);
    return phrase;
}

// A bugle's call up a major chord.
Samples Won() {
    return Phrase({{523.25, 0.13}, {659.25, 0.13}, {783.99, 0.13}, {1046.5, 0.55}},
                  {1, 0.55, 0.3, 0.15, 0.07}, 0.15);
}

// A horn falling by half steps, the last note wavering.
Samples Lost() {
    return Phrase({{392.0, 0.26}, {369.99, 0.26}, {349.23, 0.26}, {329.63, 0.7}},
                  {1, 0.7, 0.45, 0.25, 0.12}, 0.35);
}

} // namespace

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {{"splash.wav", Splash},
                                                {"hit.wav", Hit},
                                                {"blast.wav", Blast},
                                                {"won.wav", Won},
                                                {"lost.wav", Lost}};
    return recipes;
}

} // namespace soundgen
