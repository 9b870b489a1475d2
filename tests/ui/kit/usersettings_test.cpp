// The user's configuration lives where the XDG rules put it and keeps a
// choice from one handle (one run) to the next.
#include "usersettings.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(UserSettingsTest, AChoiceIsKeptInTheConfigurationFolderForTheNextRun) {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(folder.isEmpty()) << "the test main gives each process a folder of its own";
    {
        const auto settings = platform::UserSettings();
        EXPECT_EQ(settings->fileName(), folder + QStringLiteral("/kelvora/kelvora.conf"));
        settings->setValue(QStringLiteral("test/choice"), 3);
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/kelvora/kelvora.conf")));
    EXPECT_EQ(platform::UserSettings()->value(QStringLiteral("test/choice")).toInt(), 3);
}
