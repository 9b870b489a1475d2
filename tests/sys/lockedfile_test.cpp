/*
 * Checks a file that one holder at a time may open, read whole and replace whole. The fixture
 * reads and writes the same path through plain streams, so results are compared with the real
 * bytes on disk and not only with what LockedFile reports. Forked children and a started shell
 * show how a held file looks from other processes. A table of links, devices, folders and pipes
 * covers paths that must be refused and left as they were.
 */
#include "lockedfile.h"
#include "own_file_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    // The temporary stream is closed at the end of the statement, so the bytes have reached the
    // file before the caller goes on.
    void WriteDirectly(const std::string& bytes) const {
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadDirectly() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Whether a freshly forked process manages to open the file.
    bool AnotherProcessOpens() const {
        // The child reports through its exit status, 0 for opened. It leaves with _exit, which
        // runs neither destructors nor exit handlers, so it never closes the file itself and does
        // not run the rest of the test program a second time.
        const pid_t child = ::fork();
        if (child == 0) {
            LockedFile file;
            ::_exit(file.Open(m_path) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal has no exit status to read; it fails the test and counts as
        // not having opened the file.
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

    // The length is given because the text holds a NUL, where a plain literal would end after six
    // bytes.
    const std::string existing("ab\x0B\x05\x07\x0C\0z", 8);
    WriteDirectly(existing);
    ASSERT_TRUE(file.Open(m_path));
    EXPECT_EQ(file.ReadAll(), existing);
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
    {
        // The result of this Open is left aside; what matters is that afterwards the object can
        // tell a file in use from one that failed to open for another reason.
        LockedFile second;
        second.Open(m_path);
        EXPECT_TRUE(second.HeldElsewhere());
    }

    first.Close();
    EXPECT_TRUE(AnotherProcessOpens());
    {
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

// Replacing the longer text by a shorter one shows that the old tail is cut off: without that,
// "xyz" over "0123456789abcdef" would leave "xyz3456789abcdef". Each result is read both through
// the holder and past it.
TEST_F(LockedFileTest, ReplaceLeavesExactlyTheNewBytes) {
    for (const ReplaceCase& c : REPLACE_CASES) {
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
    EXPECT_FALSE(file.Open("no-such-directory/" + m_path));
    EXPECT_FALSE(file.IsOpen());
    // A missing folder is a failure to open, not a sign of another holder.
    EXPECT_FALSE(file.HeldElsewhere());
    EXPECT_EQ(file.ReadAll(), "");
    EXPECT_FALSE(file.Replace("abc"));
    file.Close();
}

// Something other than a regular file under the file's name, and how to see
// that it is still as it was.
struct NotAFileCase {
    const char* what;
    void (*make)(const std::string& path, const std::string& target);
    bool (*unchanged)(const std::string& path, const std::string& target);
};

const std::string TARGET_BYTES = "the target's own bytes";

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Compares the path stored in the link and does not follow it, so it also works for a dangling
// link.
bool IsSymlinkTo(const std::string& path, const std::string& to) {
    return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == to;
}

const NotAFileCase NOT_A_FILE_CASES[] = {
    {"a symbolic link to a file",
     [](const std::string& path, const std::string& target) {
         std::ofstream(target, std::ios::binary) << TARGET_BYTES;
         std::filesystem::create_symlink(target, path);
     },
     [](const std::string& path, const std::string& target) {
         return IsSymlinkTo(path, target) && BytesOf(target) == TARGET_BYTES;
     }},
    {"a dangling symbolic link",
     [](const std::string& path, const std::string& target) {
         std::filesystem::create_symlink(target, path);
     },
     [](const std::string& path, const std::string& target) {
         // Opening through the link with creation allowed would make the target, so its absence is
         // checked as well.
         return IsSymlinkTo(path, target) && !std::filesystem::exists(target);
     }},
    {"a symbolic link to a device",
     [](const std::string& path, const std::string&) {
         std::filesystem::create_symlink("/dev/zero", path);
     },
     [](const std::string& path, const std::string&) {
         return IsSymlinkTo(path, "/dev/zero");
     }},
    {"a directory",
     [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); },
     [](const std::string& path, const std::string&) {
         return std::filesystem::is_directory(path) && std::filesystem::is_empty(path);
     }},
    {"a device node (made only where this process may make one)",
     [](const std::string& path, const std::string&) {
         // Making a device node usually needs privileges. Where it fails, a link to a device takes
         // its place, and the check below accepts either.
         if (::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) != 0) {
             std::filesystem::create_symlink("/dev/zero", path);
         }
     },
     [](const std::string& path, const std::string&) {
         return std::filesystem::is_character_file(path) || IsSymlinkTo(path, "/dev/zero");
     }},
    {"a FIFO with nobody at its other end",
     [](const std::string& path, const std::string&) {
         // Opening a FIFO for reading alone normally waits for a writer, so a careless open would
         // hang here instead of failing.
         ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
     },
     [](const std::string& path, const std::string&) {
         return std::filesystem::is_fifo(path);
     }},
};

TEST_F(LockedFileTest, OnlyARegularFileIsEverOpenedReadOrWritten) {
    const std::string target = m_path + ".target";
    for (const NotAFileCase& c : NOT_A_FILE_CASES) {
        // remove_all also takes away the directory case, and on a symbolic link it removes the
        // link and not what it points to.
        std::filesystem::remove_all(m_path);
        std::filesystem::remove(target);
        c.make(m_path, target);
        {
            LockedFile file;
            EXPECT_FALSE(file.Open(m_path)) << c.what;
            EXPECT_FALSE(file.HeldElsewhere()) << c.what;
            EXPECT_EQ(file.ReadAll(), "") << c.what;
            EXPECT_FALSE(file.Replace("new bytes")) << c.what;
        }
        EXPECT_TRUE(c.unchanged(m_path, target)) << c.what;
    }
    // The loop clears up only before each case, so what the last one made is removed here.
    std::filesystem::remove_all(m_path);
    std::filesystem::remove(target);
}

TEST_F(LockedFileTest, AProgramStartedWhileTheFileIsHeldDoesNotInheritIt) {
    LockedFile file;
    ASSERT_TRUE(file.Open(m_path));
    // The entries in /proc show absolute paths, so the name to search for must be absolute too.
    const std::string held = std::filesystem::absolute(m_path).string();
    // The shell replaces $$ with its own process number, so ls lists the descriptors that the
    // shell received from this process.
    FILE* listing = ::popen("ls -l /proc/$$/fd", "r");
    ASSERT_NE(listing, nullptr);
    std::string open;
    char chunk[512];
    for (std::size_t got = 0; (got = std::fread(chunk, 1, sizeof chunk, listing)) > 0;) {
        open.append(chunk, got);
    }
    ASSERT_EQ(::pclose(listing), 0);
    // Without this an empty listing would pass the next check while proving nothing.
    EXPECT_NE(open.find(" -> "), std::string::npos) << "the listing shows nothing: " << open;
    EXPECT_EQ(open.find(held), std::string::npos) << open;
}

TEST_F(LockedFileTest, AHugeFileIsReadAndBlankedOnlyAsFarAsTheLimit) {
    constexpr std::size_t LIMIT = 64 * 1024;
    // The cast comes before the shift because 4 << 30 does not fit into a 32-bit int.
    constexpr off_t FOUR_GB = off_t{4} << 30;
    WriteDirectly("ab");
    std::filesystem::resize_file(m_path, FOUR_GB); // sparse: holes read as zeros
    LockedFile file(LIMIT);
    ASSERT_TRUE(file.Open(m_path));
    const std::string content = file.ReadAll();
    // Exactly 65536 bytes come back from a file of 4294967296: the two letters, then zeros from
    // the hole.
    EXPECT_EQ(content.size(), LIMIT);
    EXPECT_EQ(content.substr(0, 3), std::string("ab\0", 3));
    EXPECT_TRUE(file.Replace("xyz"));
    // Only three bytes may be left on disk, so the part beyond the limit has to be cut off as
    // well.
    EXPECT_EQ(ReadDirectly(), "xyz");
}

} // namespace
