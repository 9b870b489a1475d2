// A window that holds the talk panel alone, for the check that a screen
// reader hears the lines that arrive (talk_announce_check.sh): on the display
// given, it adds a line of the peer's every 200 ms, and ends after the
// hundredth.
#include "talkpanel.h"
#include "uithread.h"
#include "window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::InitUiThread();
    platform::Window host(nullptr, QRect(100, 100, 300, 260));
    CTalkPanel panel(&host, QRect(10, 10, 150, 200));
    panel.SetVisible(true);
    host.ShowWindow(true);
    int lines = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        panel.AddLine(QStringLiteral("Вася"), QStringLiteral("line %1").arg(++lines));
        if (lines == 100) {
            QApplication::quit();
        }
    });
    timer.start(200);
    return QApplication::exec();
}
