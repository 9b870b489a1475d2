#include "worker.h"

#include "uithread.h"

#include <chrono>
#include <utility>

namespace net {
namespace {

constexpr auto FAILED_WAIT_PAUSE = std::chrono::milliseconds(50);

} // namespace

void CWorker::PauseAfterFailure() {
    std::this_thread::sleep_for(FAILED_WAIT_PAUSE);
}

// The last owner can be the worker itself, as it ends after being let go.
CWorker::~CWorker() {
    if (!m_thread.joinable()) {
        return;
    }
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();
    } else {
        m_thread.join();
    }
}

void CWorker::Start(std::function<void()> body) {
    m_thread = std::thread([this, body = std::move(body)] {
        body();
        m_finished.store(true, std::memory_order_release);
    });
}

bool CWorker::RunOnUi(const std::function<bool()>& fn) {
    // The user-interface thread's send answers 0 when it did not run fn.
    return platform::SendToUi([this, &fn] {
               m_actionRunning = true;
               const bool result = fn();
               m_actionRunning = false;
               return result ? 1 : 0;
           }) != 0;
}

void CWorker::Retire() {
    if (!m_thread.joinable()) {
        return;
    }
    if (m_actionRunning) {
        m_thread.detach();
    } else {
        m_thread.join();
    }
}

} // namespace net
