/*
 * Checks which data folder follows from the environment, and when a folder counts as ready for
 * use. The first group sets XDG_DATA_HOME and HOME from a table row and compares the resulting
 * path. The second works on real folders beneath a temporary root, made before each test and
 * removed after it, and looks at the returned answer as well as at what is on disk.
 */
#include "case_name.h"
#include "datafolder.h"
#include "scoped_variable.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One environment and the folder expected from it. An empty optional stands for a variable that is
// not set, as distinct from one set to an empty string.
struct UserDataCase {
    std::string name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string folder;
};

// GoogleTest finds this function by its name and signature and uses it to show a row in its
// messages.
void PrintTo(const UserDataCase& row, std::ostream* out) {
    *out << row.name;
}

class UserDataFolderTest : public testing::TestWithParam<UserDataCase> {};

TEST_P(UserDataFolderTest, FollowsTheBaseDirectoryRules) {
    const UserDataCase& row = GetParam();
    const ScopedVariable dataHome("XDG_DATA_HOME", row.dataHome);
    const ScopedVariable home("HOME", row.home);
    EXPECT_EQ(platform::UserDataFolder("kelvora"), row.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserDataFolderTest,
    testing::Values(
        UserDataCase{"DataHomeSet", "/x/data", "/home/p", "/x/data/kelvora"},
        UserDataCase{"DataHomeUnset", std::nullopt, "/home/p", "/home/p/.local/share/kelvora"},
        UserDataCase{"DataHomeEmpty", "", "/home/p", "/home/p/.local/share/kelvora"},
        UserDataCase{"DataHomeRelative", "data", "/home/p", "/home/p/.local/share/kelvora"},
        UserDataCase{"NoHome", std::nullopt, std::nullopt, ""}),
    CaseName());

class PrepareFolderTest : public testing::Test {
protected:
    // A folder no other process has: each case runs alone and in the whole
    // binary at once, and a folder named after the case was removed under the
    // other.
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so it needs a buffer it may change.
        std::string pattern = (fs::temp_directory_path() / "kelvora-folder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set only after success: a failed SetUp leaves the path empty, and TearDown then removes
        // nothing.
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }

    static fs::perms Permissions(const fs::path& path) {
        return fs::status(path).permissions() & fs::perms::all;
    }

    fs::path m_root;
};

TEST_F(PrepareFolderTest, CreatesTheMissingFoldersPrivateAndKeepsExistingOnes) {
    // mkdtemp makes the root with mode 0700. The added group bits set it apart from that, so the
    // last permission check would notice if an existing folder were made private too.
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const fs::path folder = m_root / "share" / "kelvora";
    ASSERT_TRUE(platform::PrepareFolder(folder.string()));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Permissions(m_root / "share"), fs::perms::owner_all);
    EXPECT_EQ(Permissions(folder), fs::perms::owner_all);
    EXPECT_EQ(Permissions(m_root),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    EXPECT_TRUE(platform::PrepareFolder(folder.string())) << "an existing folder is ready too";
    EXPECT_TRUE(platform::PrepareFolder(folder.string() + "/")) << "with a closing slash";
}

TEST_F(PrepareFolderTest, AFileInTheWayOrNoFolderAtAllIsNotReady) {
    std::ofstream(m_root / "file") << "x";
    EXPECT_FALSE(platform::PrepareFolder((m_root / "file").string()));
    EXPECT_FALSE(platform::PrepareFolder((m_root / "file" / "kelvora").string()));
    EXPECT_FALSE(fs::exists(m_root / "file" / "kelvora"));
    EXPECT_FALSE(platform::PrepareFolder(""));
}

TEST_F(PrepareFolderTest, AFolderThatCannotBeWrittenIsNotReady) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    const fs::path folder = m_root / "locked";
    fs::create_directory(folder);
    // Mode 0500 lets the owner list and enter the folder but not create anything in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(platform::PrepareFolder(folder.string()));
    EXPECT_FALSE(platform::PrepareFolder((folder / "kelvora").string()));
    fs::permissions(folder, fs::perms::owner_all);
}

} // namespace
