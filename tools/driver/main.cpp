// kelvora_driver runs the real main window (offscreen unless a display is
// chosen) with message boxes answered by script, and prints what a player
// would see. Its steps come from the arguments, one each, or else from
// standard input, one a line. See driver.cpp for the steps. It speaks the
// game's own language, Russian, unless the first arguments are
// "--lang LANGUAGE".
#include "driver.h"
#include "kelvoradlg.h"
#include "language.h"
#include "termination.h"
#include "uithread.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

QStringList ReadSteps(int first, int argc, char** argv) {
    QStringList steps;
    for (int i = first; i < argc; ++i) {
        steps << QString::fromLocal8Bit(argv[i]);
    }
    if (argc > first) {
        return steps;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty()) {
            steps << QString::fromStdString(line);
        }
    }
    return steps;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bool languageGiven = argc > 2 && std::string(argv[1]) == "--lang";
    const QString language =
        languageGiven ? QString::fromLocal8Bit(argv[2]) : QString::fromLatin1(i18n::OWN_LANGUAGE);
    const QStringList steps = ReadSteps(languageGiven ? 3 : 1, argc, argv);
    QApplication application(argc, argv);
    platform::InitUiThread();
    const i18n::Translation translation(language);
    CKelvoraDlg window;
    window.OnInitDialog();
    CDriver driver(window);
    platform::OnTerminationSignal([&window] { window.DestroyWindow(); });
    int result = CDriver::DRIVER_OK;
    QTimer::singleShot(0, [&] { result = driver.Run(steps); });
    platform::RunModal(window);
    platform::OnTerminationSignal(nullptr);
    platform::EndProcessOnWayland(result);
    return result;
}
