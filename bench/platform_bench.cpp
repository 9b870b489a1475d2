// How fast a window of board size repaints a marked area through the
// window-system layer, and how many synchronous sends a worker gets through
// to the user-interface thread per second. Prints one line per figure.
#include "uithread.h"
#include "window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int PAINTS = 5000;
constexpr int SENDS = 20000;
constexpr int SIDE = 200;
// SIDE has to stay a multiple of CELL for the marks to fit: 200 / 20 gives 10 by 10 cells.
constexpr int CELL = 20;

// Paints like a board: its background copied in, a grid, a mark per cell.
class BoardLikeWindow : public platform::Window {
public:
    using Window::Window;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override {
        // Only the background copy is limited to the marked area. The 22 grid lines and 100 marks
        // below are issued on every paint, so the one-cell figure includes those calls too.
        dc.BitBlt(paintRect.x(), paintRect.y(), paintRect.width(), paintRect.height(), m_background,
                  paintRect.x(), paintRect.y());
        for (int i = 0; i <= SIDE; i += CELL) {
            dc.MoveTo(0, i);
            dc.LineTo(SIDE, i);
            dc.MoveTo(i, 0);
            dc.LineTo(i, SIDE);
        }
        for (int y = 0; y < SIDE; y += CELL) {
            for (int x = 0; x < SIDE; x += CELL) {
                // Starting one pixel in and filling 19 by 19 leaves the grid lines visible between
                // the marks.
                dc.FillSolidRect(QRect(x + 1, y + 1, CELL - 1, CELL - 1), QColor(22, 60, 84));
            }
        }
    }

private:
    platform::Surface m_background{SIDE, SIDE};
};

void MeasurePaints(platform::Window& top) {
    BoardLikeWindow board(&top, QRect(30, 100, SIDE, SIDE));
    if (!QTest::qWaitForWindowExposed(&top)) {
        std::printf("the window was never shown\n");
        return;
    }
    struct Case {
        const char* what;
        QRect area;
    };
    // Areas are in the board's own coordinates; the first is the cell in column 2, row 2.
    for (const Case& c : {Case{"one cell", QRect(40, 40, CELL, CELL)},
                          Case{"whole board", QRect(0, 0, SIDE, SIDE)}}) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < PAINTS; ++i) {
            // Each mark is followed by its own update, so that successive marks are not gathered
            // into one paint.
            board.InvalidateRect(c.area);
            board.UpdateWindow();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("repaints of %s per second: %.0f (%d in %.3f s)\n", c.what,
                    PAINTS / elapsed.count(), PAINTS, elapsed.count());
    }
}

void MeasureSends() {
    QEventLoop loop;
    const auto start = std::chrono::steady_clock::now();
    // The worker's sends need this thread to handle them, which it does inside loop.exec().
    std::thread worker([&loop] {
        for (int i = 0; i < SENDS; ++i) {
            platform::SendToUi([i] { return std::intptr_t{i}; });
        }
        // Queued, the quit runs on the loop's thread and waits for the loop to process events,
        // whereas a direct call could come before exec() and be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("sends to the user-interface thread per second: %.0f (%d in %.3f s)\n",
                SENDS / elapsed.count(), SENDS, elapsed.count());
}

} // namespace

int main(int argc, char** argv) {
    // This must come before QApplication, which picks its platform on construction. A value
    // already set is kept, so the figures can be taken on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::InitUiThread();
    platform::Window top(nullptr, QRect(0, 0, 483, 335));
    MeasurePaints(top);
    MeasureSends();
    return 0;
}
