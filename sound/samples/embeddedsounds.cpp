/*
 * Reads each embedded WAV as a Qt resource and has ReadMonoWave turn it into samples.
 */
#include "embeddedsounds.h"

#include "monowave.h"

#include <QFile>

namespace {

// The position here is the index in the result, which the mixer looks up by the value of Sound, so
// the order must follow that enum.
constexpr std::array<const char*, SOUND_COUNT> SOUND_FILES = {
    ":/sound/splash.wav", ":/sound/hit.wav", ":/sound/blast.wav", ":/sound/won.wav",
    ":/sound/lost.wav"};

} // namespace

SoundSamples EmbeddedSounds() {
    SoundSamples sounds;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        QFile file(QString::fromLatin1(SOUND_FILES[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        sounds[i] = ReadMonoWave({reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())},
                                 SOUND_RATE)
                        .value_or(std::vector<std::int16_t>());
    }
    return sounds;
}
