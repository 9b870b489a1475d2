#include "uithread.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

namespace {

// One send waiting in the queue, or running, or finished. It lives on the
// sending worker's stack; the queue forgets it before the worker may leave.
struct PendingSend {
    enum State { Queued, Running, Finished, Dropped };
    const std::function<std::intptr_t()>* fn;
    std::intptr_t result = 0;
    State state = Queued;
};

std::mutex s_mutex;
std::condition_variable s_changed;
std::deque<PendingSend*> s_queue;
bool s_stopped = false;
QThread* s_uiThread = nullptr;

QThread* UiThread() {
    if (s_uiThread != nullptr) {
        return s_uiThread;
    }
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr ? app->thread() : nullptr;
}

// Runs on the user-interface thread, from whatever event loop is running
// there (a message box's too): the oldest waiting send.
void RunOneSend() {
    std::unique_lock lock(s_mutex);
    if (s_queue.empty()) {
        return;
    }
    PendingSend* send = s_queue.front();
    s_queue.pop_front();
    send->state = PendingSend::Running;
    lock.unlock();
    const std::intptr_t result = (*send->fn)();
    lock.lock();
    send->result = result;
    send->state = PendingSend::Finished;
    s_changed.notify_all();
}

} // namespace

void InitUiThread() {
    s_uiThread = QThread::currentThread();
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
    if (OnUiThread()) {
        {
            std::lock_guard lock(s_mutex);
            if (s_stopped) {
                return 0;
            }
        }
        return fn();
    }
    QCoreApplication* app = QCoreApplication::instance();
    PendingSend send{&fn};
    std::unique_lock lock(s_mutex);
    if (s_stopped || app == nullptr) {
        return 0;
    }
    s_queue.push_back(&send);
    QMetaObject::invokeMethod(app, &RunOneSend, Qt::QueuedConnection);
    s_changed.wait(lock, [&send] {
        return send.state == PendingSend::Finished || send.state == PendingSend::Dropped;
    });
    return send.state == PendingSend::Finished ? send.result : 0;
}

void StopUiSends() {
    std::lock_guard lock(s_mutex);
    s_stopped = true;
    for (PendingSend* send : s_queue) {
        send->state = PendingSend::Dropped;
    }
    s_queue.clear();
    s_changed.notify_all();
}

void ResumeUiSends() {
    std::lock_guard lock(s_mutex);
    s_stopped = false;
}

} // namespace platform
