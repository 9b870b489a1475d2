#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// What a player does, as against the pointer merely passing over a window.
bool IsPress(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// Watches every event of the program until the window's first paint, and
// then waits for the event loop's next turn, when the frame that paint drew
// has been flushed. A child of the window, it goes with it.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), m_window(window), m_work(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (IsPress(event->type())) {
            Run();
        } else if (target == &m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        return false;
    }

private:
    void Run() {
        if (m_done) {
            return;
        }
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        m_work();
        deleteLater();
    }

    QWidget& m_window;
    std::function<void()> m_work;
    bool m_painted = false;
    bool m_done = false;
};

} // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work) {
    new FirstFrameWatch(window, std::move(work));
}

} // namespace platform
