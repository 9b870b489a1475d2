#include "folder_files.h"
#include "fresh_directory.h"
#include "storedfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::ReadStoredFile;
using platform::ReplaceStoredFile;
using platform::StoredState;

using testsupport::FileBytes;
using testsupport::NamesIn;
using testsupport::WriteFile;

// Each case in a folder of its own, so that what a write leaves is all in view.
class StoredFileTest : public ::testing::Test {
protected:
    testsupport::FreshDirectory m_folder;
    const std::string m_path = (m_folder.Path() / "kept.txt").string();
    const fs::path m_elsewhere = m_folder.Path() / "elsewhere";
};

TEST_F(StoredFileTest, ReadsWhatReplacingWroteAndLeavesNoTemporary) {
    ASSERT_TRUE(ReplaceStoredFile(m_path, "first\n"));
    ASSERT_TRUE(ReplaceStoredFile(m_path, "second, longer\n"));
    const platform::StoredBytes read = ReadStoredFile(m_path, 100);
    EXPECT_EQ(read.state, StoredState::Read);
    EXPECT_EQ(read.bytes, "second, longer\n");
    EXPECT_EQ(NamesIn(m_folder.Path()), std::set<std::string>{"kept.txt"});
}

TEST_F(StoredFileTest, TellsMissingOversizedAndAFileAtTheBound) {
    EXPECT_EQ(ReadStoredFile(m_path, 4).state, StoredState::Missing);
    WriteFile(m_path, "12345");
    EXPECT_EQ(ReadStoredFile(m_path, 4).state, StoredState::Oversized);
    EXPECT_TRUE(ReadStoredFile(m_path, 4).bytes.empty());
    EXPECT_EQ(ReadStoredFile(m_path, 5).bytes, "12345");
}

// A link in the file's place is neither read through nor replaced, and what
// it points at stays as it was; so does a folder or a FIFO there, which a
// read must not wait on.
TEST_F(StoredFileTest, LeavesWhatIsNotARegularFileAsItIs) {
    WriteFile(m_elsewhere, "not ours\n");
    fs::create_symlink(m_elsewhere, m_path);
    EXPECT_EQ(ReadStoredFile(m_path, 100).state, StoredState::Linked);
    EXPECT_FALSE(ReplaceStoredFile(m_path, "ours\n"));
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(FileBytes(m_elsewhere), "not ours\n");
    fs::remove(m_path);

    ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
    EXPECT_EQ(ReadStoredFile(m_path, 100).state, StoredState::Unreadable);
    EXPECT_FALSE(ReplaceStoredFile(m_path, "ours\n"));
    fs::remove(m_path);

    fs::create_directory(m_path);
    EXPECT_EQ(ReadStoredFile(m_path, 100).state, StoredState::Unreadable);
    EXPECT_FALSE(ReplaceStoredFile(m_path, "ours\n"));
    EXPECT_EQ(NamesIn(m_folder.Path()), (std::set<std::string>{"elsewhere", "kept.txt"}));
}

// A write that cannot happen (no folder for the temporary) changes nothing.
TEST_F(StoredFileTest, AFailedWriteLeavesTheOldContent) {
    const std::string inMissingFolder = (m_folder.Path() / "gone" / "kept.txt").string();
    EXPECT_FALSE(ReplaceStoredFile(inMissingFolder, "new\n"));
    EXPECT_FALSE(ReplaceStoredFile("", "new\n"));
    EXPECT_TRUE(NamesIn(m_folder.Path()).empty());
}

TEST(FileBeside, NamesTheFileInTheSameFolder) {
    EXPECT_EQ(platform::FileBeside("/home/p/.local/share/kelvora/Data.dat", "Games.txt"),
              "/home/p/.local/share/kelvora/Games.txt");
    EXPECT_EQ(platform::FileBeside("Data.dat", "Games.txt"), "Games.txt");
    EXPECT_EQ(platform::FileBeside("", "Games.txt"), "");
}

} // namespace
