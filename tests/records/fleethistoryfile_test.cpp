// The file of past fleets against files that are not what they should be:
// another version's, damaged, oversized, a link, a FIFO, a folder; and a
// link planted where the new file is written. Nothing of theirs is read as
// a history, nothing is written through them, nothing waits.
#include "fleethistoryfile.h"

#include "fresh_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string HEADER = "kelvora fleets 1\n";

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class FleetHistoryFileTest : public testing::Test {
protected:
    testsupport::FreshDirectory m_folder;
    const std::string m_path = (m_folder.Path() / HISTORY_FILE_NAME).string();
};

TEST_F(FleetHistoryFileTest, NoFileOrAnEmptyOneIsAnEmptyHistory) {
    EXPECT_TRUE(LoadFleetHistory(m_path).value().fleets.empty());
    Write(m_path, "");
    EXPECT_TRUE(LoadFleetHistory(m_path).value().fleets.empty());
    Write(m_path, HEADER);
    EXPECT_TRUE(LoadFleetHistory(m_path).value().fleets.empty());
}

TEST_F(FleetHistoryFileTest, AFileThatIsNoHistoryOfThisVersionIsNone) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"a later version's", "kelvora fleets 2\n" + std::string(100, '0') + "\n"},
        {"one wrong byte", HEADER + std::string(99, '0') + "x\n"},
        {"cut short", HEADER + std::string(60, '0')},
        {"oversized", HEADER + std::string(HISTORY_FILE_MOST_BYTES, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(m_path, c.bytes);
        EXPECT_FALSE(LoadFleetHistory(m_path).has_value());
    }
}

// A FIFO would block the reader for good; a link may point anywhere.
TEST_F(FleetHistoryFileTest, WhatIsNotARegularFileIsNoneAndIsNotWaitedFor) {
    const std::string elsewhere = (m_folder.Path() / "elsewhere").string();
    Write(elsewhere, HEADER);
    ASSERT_EQ(symlink(elsewhere.c_str(), m_path.c_str()), 0);
    EXPECT_FALSE(LoadFleetHistory(m_path).has_value());
    fs::remove(m_path);
    ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
    EXPECT_FALSE(LoadFleetHistory(m_path).has_value());
    fs::remove(m_path);
    fs::create_directory(m_path);
    EXPECT_FALSE(LoadFleetHistory(m_path).has_value());
}

// A link where the new file might be written (its old fixed name) is
// neither followed nor replaced, and no new file is left behind.
TEST_F(FleetHistoryFileTest, SavingWritesAFileOfItsOwnAndFollowsNoLink) {
    const std::string victim = (m_folder.Path() / "victim").string();
    Write(victim, "keep me");
    const std::string planted = m_path + ".new";
    ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
    ASSERT_TRUE(SaveFleetHistory(m_path, FleetHistory{}));
    EXPECT_EQ(Read(victim), "keep me");
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_path)));
    EXPECT_EQ(Read(m_path), HEADER);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 3) << "the history, the victim and the link, and nothing else";
}

} // namespace
