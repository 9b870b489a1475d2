#include "soundloader.h"

#include "soundmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <bit>

namespace {

// A binary of the build tree lies this many folders below the tree at most
// (tests/ui/main/, tools/driver/).
constexpr int BUILD_TREE_DEPTH = 4;

} // namespace

QString FindSoundModule(const QString& binaryFolder) {
    const QString file = QString::fromLatin1(SOUND_MODULE_FILE);
    const QString installed =
        binaryFolder + QStringLiteral("/" KELVORA_SOUND_MODULE_FROM_BINARY "/") + file;
    if (QFileInfo(installed).isFile()) {
        return installed;
    }
    QDir folder(binaryFolder);
    // Looks in binaryFolder itself first, then in up to four folders above it.
    for (int up = 0; up <= BUILD_TREE_DEPTH; ++up) {
        if (folder.exists(QStringLiteral("CMakeCache.txt"))) {
            const QString built = folder.filePath(QStringLiteral("lib/") + file);
            // The first folder with a CMakeCache.txt settles the search: when its lib folder lacks
            // the module, no folder further up is tried.
            return QFileInfo(built).isFile() ? built : QString();
        }
        if (!folder.cdUp()) {
            break;
        }
    }
    return {};
}

// Defined here rather than in the header, where QLibrary is only declared: unique_ptr needs the
// whole type to delete it.
CSoundModulePlayer::CSoundModulePlayer() = default;

CSoundModulePlayer::~CSoundModulePlayer() = default;

ISoundPlayer* CSoundModulePlayer::Loaded() {
    if (!m_tried) {
        // Set before the attempt, so a failed one is not repeated at every sound.
        m_tried = true;
        const QString path = FindSoundModule(QCoreApplication::applicationDirPath());
        if (path.isEmpty()) {
            return nullptr;
        }
        m_module = std::make_unique<QLibrary>(path);
        // The module's entry point comes back as a plain function pointer.
        const auto make = std::bit_cast<NewSoundPlayer>(m_module->resolve(SOUND_MODULE_ENTRY_NAME));
        // resolve loads the library itself, and gives null when that fails or the entry point is
        // not found; m_player then stays empty.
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
    // Asks m_player and not Loaded(), so that a stop never loads the module just to silence
    // nothing.
    if (m_player) {
        m_player->Stop();
    }
}
