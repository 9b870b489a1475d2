/*
 * Sends champion tables through a real file: encode, replace under the lock, open again, decode.
 * The main test kills a child process at a chosen system call inside the save and then checks
 * which table the parent can read. Save and Load each use a LockedFile of their own that is gone
 * when they return, so they can follow one another.
 */
#include "champions.h"
#include "cp1251.h"
#include "lockedfile.h"
#include "own_file_test.h"

#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

using platform::LockedFile;

// Has the kernel kill this process the moment it enters system call nr.
bool DieOnSystemCall(long nr) {
    // Loads the system call number and compares it with nr: on a match it falls through to the
    // kill, otherwise it skips one instruction and allows the call.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(nr), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // Without the no-new-privileges flag the kernel refuses a filter from an unprivileged process,
    // so this order matters.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

constexpr int CHILD_WITHOUT_SECCOMP = 2;

// Fifteen rows, best first, rated 90 down to 76. Each text ends in 90 whatever the row's rating
// is, so compare this table only after a pass through the codec.
ChampionRows LongTable() {
    ChampionRows rows;
    for (int i = 0; i < 15; ++i) {
        rows.push_back({"Admiral_of_the_northern_fleet_" + std::to_string(i) + " 90", 90 - i});
    }
    return rows;
}

const ChampionRows LONG_TABLE = LongTable();
const ChampionRows SHORT_TABLE = {{"ab 57", 57}};
const ChampionRows EMPTY_TABLE = {};

class DataFileTest : public OwnFileTest {
protected:
    void Save(const ChampionRows& rows) const {
        LockedFile file;
        ASSERT_TRUE(file.Open(m_path));
        ASSERT_TRUE(file.Replace(EncodeChampions(rows)));
    }
    ChampionRows Load() const {
        LockedFile file;
        // EXPECT and not ASSERT, since ASSERT returns without a value and needs a void function.
        EXPECT_TRUE(file.Open(m_path));
        return DecodeChampions(file.ReadAll());
    }
};

TEST_F(DataFileTest, ACyrillicNameSurvivesTheFile) {
    ChampionRows rows;
    InsertChampion(rows, platform::Utf8ToCp1251("Ёлка Иванова"), 57);
    InsertChampion(rows, platform::Utf8ToCp1251("Jürgen"), 7);
    Save(rows);

    const ChampionRows back = Load();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(platform::Cp1251ToUtf8(back[0].text), "Ёлка Иванова 57");
    // Windows-1251 has no ü, hence the question mark, and the file stores two digits, so 7 reads
    // back as 07.
    EXPECT_EQ(platform::Cp1251ToUtf8(back[1].text), "J?rgen 07");
}

// The tables are held by reference and must outlive the cases.
struct InterruptedSave {
    const char* what;
    long killedAt;
    const ChampionRows& before;
    const ChampionRows& after;
    const ChampionRows& readBack;
};

// Before the write the old table stands. From the write on the new one must be read, even with old
// bytes still behind it. Death before the flush loses nothing, as the written bytes are already
// with the kernel.
const InterruptedSave INTERRUPTED_SAVES[] = {
    {"killed before the write", SYS_pwrite64, LONG_TABLE, EMPTY_TABLE, LONG_TABLE},
    {"killed between the write and the cut, emptying", SYS_ftruncate, LONG_TABLE, EMPTY_TABLE,
     EMPTY_TABLE},
    {"killed between the write and the cut, shrinking", SYS_ftruncate, LONG_TABLE, SHORT_TABLE,
     SHORT_TABLE},
    {"killed between the write and the cut, growing", SYS_ftruncate, SHORT_TABLE, LONG_TABLE,
     LONG_TABLE},
    {"killed before the flush", SYS_fsync, LONG_TABLE, EMPTY_TABLE, EMPTY_TABLE},
};

TEST_F(DataFileTest, ASaveKilledAtAnyStepLeavesTheOldOrTheNewTableWhole) {
    for (const InterruptedSave& c : INTERRUPTED_SAVES) {
        Save(c.before);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(10);
            LockedFile file;
            // The filter goes in after Open, so that it can only strike during the save.
            if (!file.Open(m_path) || !DieOnSystemCall(c.killedAt)) {
                ::_exit(CHILD_WITHOUT_SECCOMP);
            }
            file.Replace(EncodeChampions(c.after));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == CHILD_WITHOUT_SECCOMP) {
            GTEST_SKIP() << "this system does not let a process filter its system calls";
        }
        // A child that finished the save, or was ended by its alarm, fails here: the filter's kill
        // shows up as SIGSYS.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << c.what;
        // The expected table takes the same trip through the codec, which may rewrite row texts.
        EXPECT_EQ(Load(), DecodeChampions(EncodeChampions(c.readBack))) << c.what;
    }
}

} // namespace
