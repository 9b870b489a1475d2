#include "commandline.h"
#include "fontconfiguration.h"
#include "identity.h"
#include "kelvora.h"
#include "language.h"
#include "uithread.h"
#include "window.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The command line is read before the window system is reached: --help,
// --version and a mistake need no display and open no window. Only the text
// they print needs an application object (for its translation); a start that
// opens the window reads the arguments as the application would, without one.
StartRequest ReadOwnCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QString desktopLanguage = i18n::DesktopLanguage();
    StartRequest request = ReadCommandLineUntold(arguments, desktopLanguage);
    if (request.exitStatus) {
        const QCoreApplication reader(argc, argv);
        request = ReadCommandLine(QCoreApplication::arguments(), desktopLanguage);
    }
    return request;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(APPLICATION_NAME);
    QCoreApplication::setApplicationVersion(KELVORA_VERSION);
    const StartRequest request = ReadOwnCommandLine(argc, argv);
    if (request.exitStatus) {
        std::fputs(request.text.toLocal8Bit().constData(),
                   *request.exitStatus == EXIT_SUCCESS ? stdout : stderr);
        return *request.exitStatus;
    }

    // A Wayland client cannot place its own window, and the game moves itself
    // when dragged: run through XWayland where it is there.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr &&
        std::getenv("DISPLAY") != nullptr) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    QGuiApplication::setDesktopFileName(APPLICATION_ID);
    const platform::FontConfigurationReader fonts;
    QApplication application(argc, argv);
    platform::InitUiThread();
    const i18n::Translation translation(request.language);
    CKelvoraApp kelvora(request.tableFolder);
    kelvora.InitInstance();
    platform::EndProcessOnWayland(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}
