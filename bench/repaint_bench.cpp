// How long a full repaint of the main window takes on a screen of one and of
// two device pixels to a pixel (and three), with a game in progress: every
// window marked whole and painted at once, as after an expose. Also how long
// the window takes to come onto a screen of another ratio, where it builds
// its back buffer anew. Runs on the offscreen platform with three screens of
// its own. Prints one line per figure.
#include "kelvoradlg.h"
#include "messagebox.h"
#include "quiet_network.h"
#include "uithread.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int REPAINTS = 200;
constexpr int RATIOS[] = {1, 2, 3};

const char* const SCREENS = R"({"screens": [
    {"name": "plain", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96},
    {"name": "double", "x": 1200, "y": 0, "width": 2400, "height": 1800, "logicalDpi": 192},
    {"name": "triple", "x": 2400, "y": 0, "width": 3600, "height": 2700, "logicalDpi": 288}]})";

// A fleet placed and a few shots of a game against the computer.
void StartAGame(CKelvoraDlg& window) {
    window.OnMenuCommand(MenuCommand::Ships);
    static constexpr int anchors[10][2] = {{0, 0}, {0, 2}, {5, 2}, {0, 4}, {4, 4},
                                           {8, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};
    CBoard& own = window.OwnField().Board();
    for (const auto& [col, row] : anchors) {
        own.OnMouseMove({col, row});
        own.OnLeftButton({col, row});
    }
    window.OnMenuCommand(MenuCommand::Single);
    CBoard& enemy = window.EnemyField().Board();
    for (int cell = 0; cell < 30 && window.Controller().Mode() == GameMode::VsComputer; cell += 3) {
        enemy.OnLeftButton({cell % BOARD_SIZE, cell / BOARD_SIZE});
    }
}

QScreen* ScreenOfRatio(int ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) {
            return screen;
        }
    }
    return nullptr;
}

// Moves the window onto the screen and lets it settle; the milliseconds until
// it shows there at the screen's ratio.
double MoveTo(CKelvoraDlg& window, QScreen* screen) {
    QElapsedTimer clock;
    clock.start();
    window.MoveWindow(QRect(screen->geometry().topLeft() + QPoint(40, 30), window.size()));
    while (window.devicePixelRatioF() != screen->devicePixelRatio() && clock.elapsed() < 5000) {
        QApplication::processEvents();
    }
    window.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double MillisecondsPerFullRepaint(CKelvoraDlg& window) {
    // The game's own windows; a cast through Qt's meta-object would take any
    // widget for one, as platform::Window declares no meta-object of its own.
    std::vector<platform::Window*> children;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* own = dynamic_cast<platform::Window*>(child)) {
            children.push_back(own);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < REPAINTS; ++i) {
        window.Invalidate();
        for (platform::Window* child : children) {
            child->Invalidate();
        }
        window.repaint();
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / REPAINTS;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/kelvora-screens-XXXXXX.json"));
    if (!screens.open() || screens.write(SCREENS) < 0 || !screens.flush()) {
        std::printf("cannot write the screens' configuration\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    platform::InitUiThread();
    platform::SetMessageBoxHandler([](const QString&, QMessageBox::StandardButtons buttons) {
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    CKelvoraDlg window(testsupport::QuietNetwork());
    window.OnInitDialog();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the window was never shown\n");
        return 1;
    }
    StartAGame(window);
    for (const int ratio : RATIOS) {
        QScreen* screen = ScreenOfRatio(ratio);
        if (screen == nullptr) {
            std::printf("no screen of ratio %d\n", ratio);
            return 1;
        }
        const double arrival = MoveTo(window, screen);
        std::printf("ratio %d: coming onto the screen %.2f ms, a full repaint %.3f ms "
                    "(mean of %d)\n",
                    ratio, arrival, MillisecondsPerFullRepaint(window), REPAINTS);
    }
    window.DestroyWindow();
    platform::SetMessageBoxHandler(nullptr);
    return 0;
}
