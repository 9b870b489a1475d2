/*
 * Tries loading, recording and clearing the game record on real files in a temporary folder. Every
 * operation reports a RecordState, and the tests compare it with what is then found on disk: the
 * file's bytes and the names in the folder. A readable or absent file can be added to, while a
 * damaged, oversized, linked or unreadable one must come through all three operations unchanged.
 */
#include "folder_files.h"
#include "fresh_directory.h"
#include "gamerecordfile.h"
#include "recorded_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::Game;

using testsupport::FileBytes;
using testsupport::NamesIn;
using testsupport::WriteFile;

class GameRecordFileTest : public ::testing::Test {
protected:
    // Must stand above m_path: members are initialised in the order they are declared, and the
    // path is built from this folder.
    testsupport::FreshDirectory m_folder;
    const std::string m_path = GameRecordPath((m_folder.Path() / "Data.dat").string());
};

TEST_F(GameRecordFileTest, KeepsEachGameBesideTheChampionsTable) {
    EXPECT_EQ(fs::path(m_path).filename(), RECORD_FILE_NAME);
    // No file has been written yet, and that counts as a kept record without games, not as an
    // error.
    EXPECT_EQ(LoadGameRecord(m_path).state, RecordState::Kept);
    const GameRecord first = Game(Opponent::Easy, Outcome::Won, 50, 20, 1);
    const GameRecord second = Game(Opponent::Hard, Outcome::Lost, 80, 18, 2);
    EXPECT_EQ(RecordGame(m_path, first).games, GameRecords{first});
    // Another copy's game, written meanwhile, is kept too.
    WriteFile(m_path, EncodeGameRecords({first, first}));
    // The record in the file now differs from what the last call returned. The new game must be
    // added to what is on disk at this moment, or the other copy's game would be lost.
    const LoadedRecord after = RecordGame(m_path, second);
    EXPECT_EQ(after.state, RecordState::Kept);
    EXPECT_EQ(after.games, (GameRecords{first, first, second}));
    EXPECT_EQ(LoadGameRecord(m_path).games, after.games);
    EXPECT_EQ(ClearGameRecord(m_path).games, GameRecords{});
    // Clearing leaves a file with the header alone; it does not remove the file.
    EXPECT_EQ(FileBytes(m_path), EncodeGameRecords({}));
    // Nothing but the record may remain, so a helper file used while writing must be gone by now.
    EXPECT_EQ(NamesIn(m_folder.Path()), std::set<std::string>{RECORD_FILE_NAME});
}

// Whatever stands there that is not a record stays exactly as it was, and
// neither recording nor clearing writes anything beside it.
TEST_F(GameRecordFileTest, LeavesAFileItCannotReadAsItIs) {
    const fs::path elsewhere = m_folder.Path() / "elsewhere";
    // The header is one the decoder knows and the size is past the limit, so the state must tell
    // of the size and not of damage.
    const std::string oversized = "kelvora games 1\n" + std::string(RECORD_FILE_MOST_BYTES, '\n');
    struct Case {
        const char* what;
        RecordState state;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"damaged", RecordState::Damaged,
         [&] {
             WriteFile(m_path, "kelvora games 1\nbroken\n");
         }},
        {"another version", RecordState::Damaged,
         [&] {
             WriteFile(m_path, "kelvora games 9\n");
         }},
        {"oversized", RecordState::Oversized,
         [&] {
             WriteFile(m_path, oversized);
         }},
        {"a link", RecordState::Linked,
         [&] {
             WriteFile(elsewhere, EncodeGameRecords({}));
             fs::create_symlink(elsewhere, m_path);
         }},
        {"a folder", RecordState::Unreadable,
         [&] {
             fs::create_directory(m_path);
         }},
    };
    for (const Case& c : cases) {
        c.make();
        // The state to compare with is taken after the case is set up and before the first call,
        // so that a change made by any of the three calls shows.
        const std::set<std::string> names = NamesIn(m_folder.Path());
        const std::string bytes = fs::is_directory(m_path) ? "" : FileBytes(m_path);
        // Only the link case makes this file. It holds a good record, so that case is refused for
        // being a link and not for its content.
        const std::string target = FileBytes(elsewhere);
        EXPECT_EQ(LoadGameRecord(m_path).state, c.state) << c.what;
        EXPECT_EQ(RecordGame(m_path, Game(Opponent::Easy, Outcome::Won, 50, 20)).state, c.state)
            << c.what;
        EXPECT_EQ(ClearGameRecord(m_path).state, c.state) << c.what;
        EXPECT_EQ(NamesIn(m_folder.Path()), names) << c.what;
        EXPECT_EQ(fs::is_directory(m_path) ? "" : FileBytes(m_path), bytes) << c.what;
        EXPECT_EQ(FileBytes(elsewhere), target) << c.what;
        // Clears the way for the next case, as a link or folder cannot be made where something
        // stands. On a link, remove_all takes away the link and not its target, hence the separate
        // removal after it.
        fs::remove_all(m_path);
        fs::remove(elsewhere);
    }
}

TEST_F(GameRecordFileTest, KeepsNoneWithoutAChampionsFile) {
    EXPECT_EQ(GameRecordPath(""), "");
    EXPECT_EQ(LoadGameRecord("").state, RecordState::NotKept);
    EXPECT_EQ(RecordGame("", Game(Opponent::Easy, Outcome::Won, 50, 20)).state,
              RecordState::NotKept);
}

TEST_F(GameRecordFileTest, SaysWhenAGameCouldNotBeWritten) {
    // The folder is never made. Recording must report the failure and not create the folder on the
    // way, which the check of the names below confirms.
    const std::string inMissingFolder = (m_folder.Path() / "gone" / RECORD_FILE_NAME).string();
    EXPECT_EQ(RecordGame(inMissingFolder, Game(Opponent::Easy, Outcome::Won, 50, 20)).state,
              RecordState::NotWritten);
    EXPECT_TRUE(NamesIn(m_folder.Path()).empty());
}

} // namespace
