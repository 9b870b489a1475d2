// Where the sound module is looked for: in the build tree that a binary
// lies in, and nowhere at all for a binary elsewhere, whatever folder the
// game was built in.
#include "soundloader.h"

#include "fresh_directory.h"
#include "soundmodule.h"

#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

TEST(SoundLoaderTest, TheModuleIsTakenFromTheBuildTreeABinaryLiesIn) {
    const testsupport::FreshDirectory tree;
    const fs::path build = tree.Path() / "build";
    fs::create_directories(build / "lib");
    fs::create_directories(build / "tests" / "sound");
    std::ofstream(build / "CMakeCache.txt") << "";
    EXPECT_EQ(FindSoundModule(Text(build / "tests" / "sound")), QString()) << "not built yet";
    std::ofstream(build / "lib" / SOUND_MODULE_FILE) << "";
    EXPECT_EQ(FindSoundModule(Text(build / "tests" / "sound")),
              Text(build / "lib" / SOUND_MODULE_FILE));
}

// A binary copied out of the tree, with the game not installed: no module,
// although the build tree it came from still has one.
TEST(SoundLoaderTest, ABinaryOutsideAnyTreeFindsNoModule) {
    const testsupport::FreshDirectory elsewhere;
    EXPECT_EQ(FindSoundModule(Text(elsewhere.Path())), QString());
}

} // namespace
