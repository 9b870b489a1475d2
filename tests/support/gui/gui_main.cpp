// The main function of a GUI test binary: a QApplication on the offscreen
// platform (unless the environment picks another) whose thread is the
// user-interface thread, then every test. Each case gets a configuration
// folder of its own, whether it runs alone or with the whole binary in one
// process, so no case reads or changes the user's remembered choices, nor
// another case's. The game speaks its own language, Russian, whatever the
// machine's; a test of another language installs its own translation over
// it (i18n::Translation).
#include "language.h"
#include "uithread.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Points the user's configuration at a fresh folder as each case starts; the
// folder of the case before is removed then. Setting the variable alone is
// not enough: QSettings reads it once a process and keeps the folder it
// found.
class FreshConfigurationEachCase : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        m_folder.emplace(QStringLiteral("/tmp/kelvora-config-XXXXXX"));
        qputenv("XDG_CONFIG_HOME", m_folder->path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->path());
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // What runs outside a case reads a folder of the process's own.
    const QTemporaryDir configHome(QStringLiteral("/tmp/kelvora-config-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshConfigurationEachCase);
    QApplication application(argc, argv);
    platform::InitUiThread();
    const i18n::Translation russian(QString::fromLatin1(i18n::OWN_LANGUAGE));
    return RUN_ALL_TESTS();
}
