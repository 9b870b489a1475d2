// The main function of a GUI test binary: a QApplication on the offscreen
// platform (unless the environment picks another) whose thread is the
// user-interface thread, then every test.
#include "platform/uithread.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::InitUiThread();
    return RUN_ALL_TESTS();
}
