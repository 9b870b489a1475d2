#include "soundplayer.h"

#include "soundmodule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

constexpr std::array<const char*, 5> SOUND_FILES = {"qrc:/sound/splash.wav", "qrc:/sound/hit.wav",
                                                    "qrc:/sound/blast.wav", "qrc:/sound/won.wav",
                                                    "qrc:/sound/lost.wav"};

std::size_t IndexOf(Sound sound) {
    return static_cast<std::size_t>(sound);
}

} // namespace

CSoundPlayer::CSoundPlayer() {
    m_clock.start();
}

CSoundPlayer::~CSoundPlayer() = default;

void CSoundPlayer::Prepare() {
    if (m_effects[0] || QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        m_effects[i] = std::make_unique<QSoundEffect>();
        m_effects[i]->setSource(QUrl(QString::fromLatin1(SOUND_FILES[i])));
    }
}

void CSoundPlayer::Play(Sound sound) {
    Prepare();
    if (!m_effects[0]) {
        return;
    }
    const std::int64_t now = m_clock.elapsed();
    const std::int64_t start = m_schedule.StartOf(sound, now);
    if (start == now) {
        Start(sound, m_generation);
        return;
    }
    QTimer::singleShot(static_cast<int>(start - now), this,
                       [this, sound, generation = m_generation] { Start(sound, generation); });
}

void CSoundPlayer::Start(Sound sound, unsigned generation) {
    if (generation == m_generation) {
        m_effects[IndexOf(sound)]->play();
    }
}

void CSoundPlayer::Stop() {
    ++m_generation;
    m_schedule.Clear();
    for (const auto& effect : m_effects) {
        if (effect) {
            effect->stop();
        }
    }
}

extern "C" Q_DECL_EXPORT ISoundPlayer* KELVORA_SOUND_MODULE_ENTRY() {
    return new CSoundPlayer();
}
