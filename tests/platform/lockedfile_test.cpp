/*
 * Checks exclusive opening, reading and replacing of a file through LockedFile. The fixture reads
 * and writes the same path with plain streams, so the tests can compare what LockedFile reports
 * with what the file really holds. A forked child stands for a second process that competes for
 * the file.
 */
#include "platform/lockedfile.h"
#include "tests/support/own_file_test.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using platform::LockedFile;

class LockedFileTest : public OwnFileTest {
protected:
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller opens it.
    void WriteDirectly(const std::string& bytes) const {
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadDirectly() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Whether a freshly forked process manages to open the file.
    bool AnotherProcessOpens() const {
        // The child must leave through _exit: a normal return would run the rest of the test
        // program a second time. The answer travels back as the exit status, 0 for opened and 1
        // for refused.
        const pid_t child = ::fork();
        if (child == 0) {
            LockedFile file;
            ::_exit(file.Open(m_path) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that crashed is reported as a failure of its own instead of passing for a
        // refused open.
        EXPECT_TRUE(WIFEXITED(status));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(LockedFileTest, OpeningCreatesAMissingFileAndKeepsAnExistingOne) {
    LockedFile file;
    ASSERT_TRUE(file.Open(m_path));
    EXPECT_TRUE(std::filesystem::exists(m_path));
    EXPECT_EQ(file.ReadAll(), "");
    file.Close();

    // The length is given because the bytes contain a NUL, at which a plain literal would end.
    const std::string existing("ab\x0B\x05\x07\x0C\0z", 8);
    WriteDirectly(existing);
    ASSERT_TRUE(file.Open(m_path));
    EXPECT_EQ(file.ReadAll(), existing);
    // Read while the file is still held, so an Open that emptied or changed it would show here.
    EXPECT_EQ(ReadDirectly(), existing);
}

TEST_F(LockedFileTest, OnlyOneHolderAtATimeInThisProcessOrAnother) {
    LockedFile first;
    ASSERT_TRUE(first.Open(m_path));
    {
        LockedFile second;
        EXPECT_FALSE(second.Open(m_path));
        EXPECT_FALSE(second.IsOpen());
    }
    EXPECT_FALSE(AnotherProcessOpens());
    EXPECT_TRUE(first.IsOpen()) << "a refused open must not disturb the holder";

    first.Close();
    EXPECT_TRUE(AnotherProcessOpens());
    {
        // Has no Close call, so only its destructor can free the file for afterScope.
        LockedFile scoped;
        EXPECT_TRUE(scoped.Open(m_path));
    }
    LockedFile afterScope;
    EXPECT_TRUE(afterScope.Open(m_path)) << "destruction releases the file";
}

TEST_F(LockedFileTest, AHolderThatDiesReleasesTheFile) {
    // The child of AnotherProcessOpens ends while it holds the file.
    ASSERT_TRUE(AnotherProcessOpens()) << "the child could not open";
    LockedFile file;
    EXPECT_TRUE(file.Open(m_path));
}

struct ReplaceCase {
    const char* what;
    std::string before;
    std::string after;
};

const ReplaceCase REPLACE_CASES[] = {
    {"longer by shorter", "0123456789abcdef", "xyz"},
    {"shorter by longer", "xyz", "0123456789abcdef"},
    {"same length", "abcd", "wxyz"},
    {"anything by nothing", "abcd", ""},
    {"nothing by bytes with NUL", "", std::string("a\0b", 3)},
};

// Going from 16 bytes to "xyz" needs a cut as well as a write: without it the file would read
// "xyz3456789abcdef".
TEST_F(LockedFileTest, ReplaceLeavesExactlyTheNewBytes) {
    for (const ReplaceCase& c : REPLACE_CASES) {
        // Runs before Open; the holder of the previous round was destroyed at the end of its loop
        // body.
        WriteDirectly(c.before);
        LockedFile file;
        ASSERT_TRUE(file.Open(m_path)) << c.what;
        EXPECT_TRUE(file.Replace(c.after)) << c.what;
        EXPECT_EQ(file.ReadAll(), c.after) << c.what;
        EXPECT_EQ(ReadDirectly(), c.after) << c.what;
    }
}

TEST_F(LockedFileTest, WithoutAFileReadsAreEmptyAndWritesRefused) {
    LockedFile file;
    // The parent directory does not exist, so creating the file is impossible too.
    EXPECT_FALSE(file.Open("no-such-directory/" + m_path));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.ReadAll(), "");
    EXPECT_FALSE(file.Replace("abc"));
    file.Close();
}

} // namespace
