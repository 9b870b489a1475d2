// The user's configuration lives where the XDG rules put it and keeps a
// choice from one handle (one run) to the next; against what may lie in
// its place (a folder where the lock goes, a link, a FIFO, another copy
// holding the lock) a choice is neither waited for without end nor written
// through a link, and stays for this run.
#include "usersettings.h"

#include "fresh_directory.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const QString KEY = QStringLiteral("test/choice");

TEST(UserSettingsTest, AChoiceIsKeptInTheConfigurationFolderForTheNextRun) {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(folder.isEmpty()) << "the test main gives each process a folder of its own";
    {
        const auto settings = platform::UserSettings();
        EXPECT_EQ(settings->fileName(), folder + QStringLiteral("/kelvora/kelvora.conf"));
        settings->setValue(KEY, 3);
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/kelvora/kelvora.conf")));
    EXPECT_EQ(platform::UserSettings()->value(KEY).toInt(), 3);
}

// A configuration folder of its own, with what the case lays in it.
class HostileConfigurationTest : public testing::Test {
protected:
    HostileConfigurationTest() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_home.Path().string()));
        fs::create_directories(m_folder);
    }

    testsupport::FreshDirectory m_home;
    const fs::path m_folder = m_home.Path() / "kelvora";
    const fs::path m_file = m_folder / "kelvora.conf";
};

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// QSettings waited for ever on a folder named like its lock.
TEST_F(HostileConfigurationTest, AFolderWhereTheLockGoesKeepsTheChoiceForThisRun) {
    fs::create_directory(m_folder / "kelvora.conf.lock");
    platform::UserSettings()->setValue(KEY, QStringLiteral("hard"));
    EXPECT_EQ(platform::UserSettings()->value(KEY).toString(), QStringLiteral("hard"));
    EXPECT_FALSE(fs::exists(m_file));
}

TEST_F(HostileConfigurationTest, AnotherCopysLockIsWaitedForAMomentOnly) {
    const int lock = open((m_folder / "kelvora.conf.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    platform::UserSettings()->setValue(KEY, QStringLiteral("hard"));
    EXPECT_EQ(platform::UserSettings()->value(KEY).toString(), QStringLiteral("hard"));
    close(lock);
}

TEST_F(HostileConfigurationTest, ALinkIsNotWrittenThrough) {
    const fs::path target = m_home.Path() / "target";
    std::ofstream(target) << "[test]\nchoice=easy\n";
    fs::create_symlink(target, m_file);
    EXPECT_FALSE(platform::UserSettings()->value(KEY).isValid()) << "the link is not followed";
    platform::UserSettings()->setValue(KEY, QStringLiteral("hard"));
    EXPECT_EQ(Read(target), "[test]\nchoice=easy\n");
    EXPECT_TRUE(fs::is_symlink(m_file));
    EXPECT_EQ(platform::UserSettings()->value(KEY).toString(), QStringLiteral("hard"));
}

TEST_F(HostileConfigurationTest, AFifoIsNeitherWaitedForNorWritten) {
    ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0);
    EXPECT_EQ(platform::UserSettings()->value(KEY, 7).toInt(), 7);
    platform::UserSettings()->setValue(KEY, 8);
    EXPECT_EQ(fs::status(m_file).type(), fs::file_type::fifo);
}

// What QSettings wrote before stays readable, and other choices in the file
// stay when one is written.
TEST_F(HostileConfigurationTest, TheFileOfEarlierRunsIsReadAndKept) {
    std::ofstream(m_file) << "[computer]\nlevel=hard\n\n[sound]\non=false\n\n[window]\nzoom=1.5\n";
    const auto settings = platform::UserSettings();
    EXPECT_EQ(settings->value(QStringLiteral("computer/level")).toString(), QStringLiteral("hard"));
    EXPECT_FALSE(settings->value(QStringLiteral("sound/on"), true).toBool());
    EXPECT_DOUBLE_EQ(settings->value(QStringLiteral("window/zoom")).toDouble(), 1.5);
    settings->setValue(KEY, 3);
    EXPECT_EQ(Read(m_file), "[computer]\nlevel=hard\n\n[sound]\non=false\n\n[test]\nchoice=3\n\n"
                            "[window]\nzoom=1.5\n\n");
}

} // namespace
