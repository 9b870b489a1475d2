// The main function of a GUI test binary: a QApplication on the offscreen
// platform (unless the environment picks another) whose thread is the
// user-interface thread, then every test. The process gets a configuration
// folder of its own, so no test reads or changes the user's remembered
// choices, nor another test's. The game speaks its own language, Russian,
// whatever the machine's; a test of another language installs its own
// translation over it (i18n::Translation).
#include "language.h"
#include "uithread.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir configHome(QStringLiteral("/tmp/kelvora-config-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::InitUiThread();
    const i18n::Translation russian(QString::fromLatin1(i18n::OWN_LANGUAGE));
    return RUN_ALL_TESTS();
}
