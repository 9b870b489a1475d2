#include "soundloader.h"

#include "soundmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <bit>

namespace {

// Where the installed game keeps the module, from the folder of its binary;
// a game run from its build folder finds the module that was built with it.
QString ModulePath() {
    const QString installed = QCoreApplication::applicationDirPath() +
                              QStringLiteral("/" KELVORA_SOUND_MODULE_FROM_BINARY "/") +
                              QString::fromLatin1(SOUND_MODULE_FILE);
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    return QStringLiteral(KELVORA_SOUND_MODULE_BUILT "/") + QString::fromLatin1(SOUND_MODULE_FILE);
}

} // namespace

CSoundModulePlayer::CSoundModulePlayer() = default;

CSoundModulePlayer::~CSoundModulePlayer() = default;

ISoundPlayer* CSoundModulePlayer::Loaded() {
    if (!m_tried) {
        m_tried = true;
        m_module = std::make_unique<QLibrary>(ModulePath());
        // The module's entry point comes back as a plain function pointer.
        const auto make = std::bit_cast<NewSoundPlayer>(m_module->resolve(SOUND_MODULE_ENTRY_NAME));
        if (make != nullptr) {
            m_player.reset(make());
        }
    }
    return m_player.get();
}

void CSoundModulePlayer::Prepare() {
    if (ISoundPlayer* player = Loaded()) {
        player->Prepare();
    }
}

void CSoundModulePlayer::Play(Sound sound) {
    if (ISoundPlayer* player = Loaded()) {
        player->Play(sound);
    }
}

void CSoundModulePlayer::Stop() {
    if (m_player) {
        m_player->Stop();
    }
}
