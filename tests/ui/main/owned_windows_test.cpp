// Every dialog and message box belongs to the main window: a transient dialog
// of it (a window manager gives it no taskbar entry), of a fixed size, and
// centred over the game window as CenterOver places it, wherever the game
// window is and whichever window was active.
#include "game_ends.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

namespace {

class OwnedWindowsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        m_dialog->MoveWindow(QRect(200, 150, 483, 335));
        QApplication::processEvents();
    }

    // What a window manager is told of window, and where it is.
    void ExpectOwnedAndCentred(QWidget& window, const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(window.isWindow());
        EXPECT_TRUE(window.windowType() == Qt::Dialog || window.windowType() == Qt::Sheet);
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->transientParent(), m_dialog->windowHandle());
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "it can be resized";
        const QRect main = m_dialog->GetWindowRect();
        const QRect frame = window.frameGeometry();
        const QPoint centred((main.x() + main.x() + main.width() - frame.width()) / 2,
                             (main.y() + main.y() + main.height() - frame.height()) / 2);
        EXPECT_EQ(frame.topLeft(), centred);
    }
};

TEST_F(OwnedWindowsTest, DialogsAreTransientDialogsCentredOverTheGame) {
    struct Case {
        const char* name;
        std::function<void()> open;
        QWidget* dialog;
    };
    PlaceFleetByHand();
    const Case cases[] = {
        {"About", [this] { m_dialog->OnMenuCommand(MenuCommand::Help); }, &m_dialog->AboutDialog()},
        {"network game", [this] { m_dialog->OnMenuCommand(MenuCommand::Network); },
         &m_dialog->NetworkDialog()},
        {"name entry", [this] { testsupport::WinAgainstTheComputer(*m_dialog, 1, 1); },
         &m_dialog->SaveDialog()},
    };
    for (const Case& c : cases) {
        c.open();
        ASSERT_TRUE(c.dialog->isVisible()) << c.name;
        ExpectOwnedAndCentred(*c.dialog, c.name);
        c.dialog->hide();
    }
}

// Boxes come up over the game even while one of its dialogs is the active
// window, and right after start-up when no window is active yet.
TEST_F(OwnedWindowsTest, BoxesAreTransientDialogsCentredOverTheGame) {
    platform::SetMessageBoxHandler(nullptr); // real boxes
    for (bool overAbout : {false, true}) {
        SCOPED_TRACE(overAbout ? "the About dialog active" : "no window active");
        if (overAbout) {
            m_dialog->OnMenuCommand(MenuCommand::Help);
        }
        QApplication::setActiveWindow(overAbout ? &m_dialog->AboutDialog() : nullptr);
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                seen = true;
                ExpectOwnedAndCentred(*box, box->text().toStdString());
                box->reject();
            }
        });
        poll.start(5);
        QTimer watchdog; // in case the box is never seen
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        watchdog.start(5000);
        m_dialog->OnMenuCommand(MenuCommand::Single); // "Расставьте сначала свои корабли"
        EXPECT_TRUE(seen);
    }
}

} // namespace
