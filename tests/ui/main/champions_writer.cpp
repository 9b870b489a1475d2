/*
 * Runs the real main window with nobody at it: a handler answers the message boxes, and progress
 * leaves as lines on the standard output. The application, the UI thread and the language are set
 * up before the window, and the game is won before the first row goes in. The message box handler
 * is replaced after the win, so the boxes of the game itself are not reported.
 */
#include "champions_writer.h"

#include "game_ends.h"
#include "kelvoradlg.h"
#include "language.h"
#include "messagebox.h"
#include "quiet_network.h"
#include "uithread.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Writes straight to the descriptor, so no line waits in a buffer that a kill would lose. A
// partial write counts as failure.
bool Report(const std::string& line) {
    const std::string bytes = line + "\n";
    return ::write(STDOUT_FILENO, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Waits for the next line of the standard input; false when it has ended.
bool AwaitLine() {
    // Reads byte by byte so as to take nothing beyond the newline, which leaves later lines for
    // later calls.
    for (char c = 0; ::read(STDIN_FILENO, &c, 1) == 1;) {
        if (c == '\n') {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], WRITER_PACED) == 0)) {
        return EXIT_FAILURE;
    }
    const long rows = std::strtol(argv[1], nullptr, 10);
    const bool paced = argc == 3;
    // Qt picks its platform when QApplication is built, so this comes first; a platform already
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::InitUiThread();
    // It speaks the game's own language, as every test does.
    const i18n::Translation russian(QString::fromLatin1(i18n::OWN_LANGUAGE));
    const auto answer = [](QMessageBox::StandardButtons buttons) {
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    };
    platform::SetMessageBoxHandler(
        [answer](const QString&, QMessageBox::StandardButtons buttons) { return answer(buttons); });
    CKelvoraDlg window(testsupport::QuietNetwork());
    window.OnInitDialog();
    testsupport::WinAgainstTheComputer(window, WRITER_RATING, 100);
    platform::SetMessageBoxHandler(
        [answer](const QString& text, QMessageBox::StandardButtons buttons) {
            Report(WRITER_BOX_PREFIX + text.toStdString());
            return answer(buttons);
        });
    for (long number = 1; number <= rows; ++number) {
        if (paced && !AwaitLine()) {
            return EXIT_FAILURE;
        }
        const std::string name = WriterRowName(number);
        window.InsertChampion(name);
        // Sent after InsertChampion has returned, so a reader who sees the number knows that the
        // call is over.
        if (!Report(std::to_string(number))) {
            return EXIT_FAILURE;
        }
    }
    window.DestroyWindow();
    return EXIT_SUCCESS;
}
