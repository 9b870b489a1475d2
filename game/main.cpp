#include "game/kelvora.h"
#include "platform/uithread.h"
#include "platform/window.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    // A Wayland client cannot place its own window, and the game moves itself
    // when dragged: run through XWayland where it is there.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr &&
        std::getenv("DISPLAY") != nullptr) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    QApplication application(argc, argv);
    platform::InitUiThread();
    CKelvoraApp kelvora;
    kelvora.InitInstance();
    platform::EndProcessOnWayland(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}
