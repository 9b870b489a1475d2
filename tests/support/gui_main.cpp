// The main of GUI test binaries: a QApplication on the current platform
// (offscreen under CTest) with this thread as the user-interface thread.
#include "platform/uithread.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::InitUiThread();
    return RUN_ALL_TESTS();
}
