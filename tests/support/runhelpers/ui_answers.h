// Whether the user-interface thread still answers: from a thread of its own,
// a call is posted to it and waited for. A window whose thread is held by a
// peer, a worker or a flood never runs the call, and the wait gives up at a
// limit no loaded machine comes near, so the answer does not depend on how
// quickly the thread runs, only on whether it runs at all.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace testsupport {

// Any thread but receiver's: true once receiver's thread has run the call,
// false when limit passed first.
inline bool UiAnswers(QObject& receiver,
                      std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable came;
        bool ran = false;
    };
    // Shared with the call, which may still run after a wait that gave up.
    const auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        &receiver,
        [answer] {
            std::lock_guard lock(answer->mutex);
            answer->ran = true;
            answer->came.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(answer->mutex);
    return answer->came.wait_for(lock, limit, [&answer] { return answer->ran; });
}

} // namespace testsupport
