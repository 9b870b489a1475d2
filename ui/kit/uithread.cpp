#include "uithread.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

// Sends are Qt's blocking queued calls to this object, which lives on the
// user-interface thread. A call that Qt drops unrun (StopUiSends removes
// it from the event queue) releases its waiting worker all the same.
QPointer<QObject> s_receiver;

std::mutex s_mutex;
std::condition_variable s_changed;
bool s_stopped = false;
// Sends posted, or about to be, and not yet begun nor dropped.
int s_queued = 0;

QThread* UiThread() {
    if (s_receiver != nullptr) {
        return s_receiver->thread();
    }
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr ? app->thread() : nullptr;
}

void Dequeued() {
    --s_queued;
    s_changed.notify_all();
}

} // namespace

void InitUiThread() {
    s_receiver = new QObject(QCoreApplication::instance());
    // The program ends when its main window is destroyed, not when the last
    // box or dialog closes.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
}

bool OnUiThread() {
    return QThread::currentThread() == UiThread();
}

std::intptr_t SendToUi(const std::function<std::intptr_t()>& fn) {
    std::unique_lock lock(s_mutex);
    if (s_stopped) {
        return 0;
    }
    if (OnUiThread()) {
        lock.unlock();
        return fn();
    }
    if (s_receiver == nullptr) {
        return 0;
    }
    // Set under the lock, which the call takes first on the other side.
    bool begun = false;
    std::intptr_t result = 0;
    ++s_queued;
    lock.unlock();
    QMetaObject::invokeMethod(
        s_receiver,
        [&] {
            bool stopped = false;
            {
                std::lock_guard running(s_mutex);
                begun = true;
                Dequeued();
                stopped = s_stopped;
            }
            if (!stopped) {
                const std::intptr_t value = fn();
                // Under the lock, so that what fn did is seen to happen
                // before the worker goes on, by tools that cannot see Qt's
                // own hand-back.
                std::lock_guard finished(s_mutex);
                result = value;
            }
        },
        Qt::BlockingQueuedConnection);
    lock.lock();
    if (!begun) {
        Dequeued();
    }
    return result;
}

// The user-interface thread may next wait for a worker without handling
// events: every send still queued is dropped, including one that a worker
// posts right now, so no worker stays blocked on it.
void StopUiSends() {
    std::unique_lock lock(s_mutex);
    s_stopped = true;
    while (s_queued > 0) {
        lock.unlock();
        QCoreApplication::removePostedEvents(s_receiver, QEvent::MetaCall);
        lock.lock();
        s_changed.wait_for(lock, std::chrono::milliseconds(1), [] { return s_queued == 0; });
    }
}

void ResumeUiSends() {
    std::lock_guard lock(s_mutex);
    s_stopped = false;
}

} // namespace platform
