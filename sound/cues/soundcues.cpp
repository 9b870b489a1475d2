/*
 * Passes game events to the player as sounds, with the on/off setting checked before anything is
 * prepared or played.
 */
#include "soundcues.h"

#include "soundloader.h"
#include "usersettings.h"

namespace {

const QString SOUND_ON_KEY = QStringLiteral("sound/on");

} // namespace

CSoundCues::CSoundCues() : CSoundCues(std::make_unique<CSoundModulePlayer>()) {}

CSoundCues::CSoundCues(std::unique_ptr<ISoundPlayer> player)
    : m_player(std::move(player)),
      m_on(platform::UserSettings()->value(SOUND_ON_KEY, true).toBool()) {}

CSoundCues::~CSoundCues() = default;

void CSoundCues::SetPlayer(std::unique_ptr<ISoundPlayer> player) {
    // Neither player may be null: the old one is called here, and the new one later, without a
    // check.
    m_player->Stop();
    m_player = std::move(player);
}

void CSoundCues::Toggle() {
    m_on = !m_on;
    platform::UserSettings()->setValue(SOUND_ON_KEY, m_on);
    if (m_on) {
        // A game may already be running whose start loaded nothing because sound was off.
        m_player->Prepare();
    } else {
        m_player->Stop();
    }
}

void CSoundCues::OnNewGame() {
    if (m_on) {
        m_player->Prepare();
    }
}

void CSoundCues::OnShot(ShotOutcome outcome) {
    Play(ShotSound(outcome));
}

void CSoundCues::OnGameEnd(bool won) {
    if (won) {
        // The blast goes first because the player sounds things in the order they are asked for.
        Play(Sound::Blast);
    }
    Play(won ? Sound::Won : Sound::Lost);
}

void CSoundCues::Play(Sound sound) {
    if (m_on) {
        m_player->Play(sound);
    }
}
