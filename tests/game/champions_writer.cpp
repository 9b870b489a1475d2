/*
 * Builds the main window in a process of its own, wins a game in it, then sends one
 * GE_ADD_CHAMPION for each row its only argument asks for. Once an event returns, the row's number
 * is written unbuffered to standard output, so a reader can tell how far the process got. Message
 * boxes are answered by a handler, not a person.
 */
#include "tests/game/champions_writer.h"

#include "game/kelvoradlg.h"
#include "platform/messagebox.h"
#include "platform/uithread.h"
#include "tests/support/quiet_network.h"

#include <QApplication>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    const long rows = std::strtol(argv[1], nullptr, 10);
    // QApplication picks its platform while being constructed, so this must come first; a value
    // already set stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::InitUiThread();
    platform::SetMessageBoxHandler([](const QString&, int flags) {
        return (flags & platform::MB_YESNO) != 0 ? platform::IDYES : platform::IDOK;
    });
    CKelvoraDlg window(testsupport::QuietNetwork());
    window.OnInitDialog();
    window.m_enemyBoard->m_hits = WRITER_RATING;
    window.m_enemyBoard->m_shots = 100;
    window.OnGameEvent(GE_WON, 0);
    for (long number = 1; number <= rows; ++number) {
        const std::string name = WriterRowName(number);
        window.OnGameEvent(GE_ADD_CHAMPION, reinterpret_cast<std::intptr_t>(name.c_str()));
        const std::string report = std::to_string(number) + "\n";
        if (::write(STDOUT_FILENO, report.data(), report.size()) !=
            static_cast<ssize_t>(report.size())) {
            return EXIT_FAILURE;
        }
    }
    window.DestroyWindow();
    return EXIT_SUCCESS;
}
