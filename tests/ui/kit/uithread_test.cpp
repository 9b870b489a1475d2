#include "uithread.h"

#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Waits for a worker while the user-interface thread keeps handling events;
// a worker still waiting after a few seconds is released, failing the test.
bool FinishesWhileServing(std::future<void>& worker) {
    if (QTest::qWaitFor([&worker] { return worker.wait_for(0ms) == std::future_status::ready; },
                        5000)) {
        return true;
    }
    platform::StopUiSends();
    platform::ResumeUiSends();
    return false;
}

} // namespace

TEST(SendToUiTest, RunsAtOnceOnTheUserInterfaceThread) {
    bool ran = false;
    EXPECT_TRUE(platform::OnUiThread());
    EXPECT_EQ(platform::SendToUi([&ran] {
                  ran = true;
                  return std::intptr_t{5};
              }),
              5);
    EXPECT_TRUE(ran);
}

TEST(SendToUiTest, WorkerWaitsWhileItsFunctionRunsOnTheUserInterfaceThread) {
    std::intptr_t result = 0;
    int seenByWorker = 0;
    bool ranOnUi = false;
    bool workerOnUi = true;
    auto worker = std::async(std::launch::async, [&] {
        workerOnUi = platform::OnUiThread();
        int value = 0;
        result = platform::SendToUi([&] {
            ranOnUi = QThread::currentThread() == qApp->thread();
            value = 42;
            return std::intptr_t{7};
        });
        seenByWorker = value;
    });
    ASSERT_TRUE(FinishesWhileServing(worker));
    EXPECT_FALSE(workerOnUi);
    EXPECT_TRUE(ranOnUi);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(seenByWorker, 42);
}

TEST(SendToUiTest, SendsOfManyWorkersRunOneAtATimeEachWithItsOwnResult) {
    constexpr int WORKERS = 6;
    constexpr int SENDS = 40;
    int counter = 0; // touched only on the user-interface thread
    std::atomic<int> wrongResults = 0;
    std::vector<std::future<void>> workers;
    for (int w = 0; w < WORKERS; ++w) {
        workers.push_back(std::async(std::launch::async, [&, w] {
            for (int i = 0; i < SENDS; ++i) {
                const std::intptr_t mine = w * 1000 + i;
                if (platform::SendToUi([&] {
                        ++counter;
                        return mine;
                    }) != mine) {
                    ++wrongResults;
                }
            }
        }));
    }
    for (auto& worker : workers) {
        ASSERT_TRUE(FinishesWhileServing(worker));
    }
    EXPECT_EQ(counter, WORKERS * SENDS);
    EXPECT_EQ(wrongResults, 0);
}

TEST(SendToUiTest, StopReleasesAWaitingWorkerWithoutRunningItsFunction) {
    std::atomic<bool> ran = false;
    auto worker = std::async(std::launch::async, [&ran] {
        return platform::SendToUi([&ran] {
            ran = true;
            return std::intptr_t{1};
        });
    });
    // The user-interface thread handles no events here, as when it waits for
    // a worker to end; whether the send is already queued or comes later,
    // the stop must release it.
    std::this_thread::sleep_for(30ms);
    platform::StopUiSends();
    ASSERT_EQ(worker.wait_for(5s), std::future_status::ready) << "worker still blocked";
    EXPECT_EQ(worker.get(), 0);

    EXPECT_EQ(platform::SendToUi([&ran] {
                  ran = true;
                  return std::intptr_t{1};
              }),
              0);
    platform::ResumeUiSends();
    QTest::qWait(20);
    EXPECT_FALSE(ran);
    EXPECT_EQ(platform::SendToUi([] { return std::intptr_t{3}; }), 3);
}

TEST(SendToUiTest, StopLetsARunningFunctionFinish) {
    std::atomic<bool> started = false;
    std::atomic<bool> stopSeen = false;
    std::intptr_t result = 0;
    auto worker = std::async(std::launch::async, [&] {
        result = platform::SendToUi([&] {
            started = true;
            platform::StopUiSends();
            stopSeen = true;
            return std::intptr_t{9};
        });
    });
    ASSERT_TRUE(FinishesWhileServing(worker));
    platform::ResumeUiSends();
    EXPECT_TRUE(started);
    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(result, 9) << "a send that had begun is not dropped";
}

// Quitting: workers keep sending while the user-interface thread, handling
// no events, stops the sends and waits for each worker to end, as the
// network layer does. However a send falls against the stop (queued before
// it, posted while it runs, or asked for after it), no worker stays blocked
// and nothing runs once the stop has returned.
TEST(SendToUiTest, WorkersSendingAgainstTheStopAllEnd) {
    constexpr int WORKERS = 6;
    constexpr int ROUNDS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        std::atomic<bool> stopped = false;
        std::atomic<int> ranAfterStop = 0;
        std::vector<std::thread> workers;
        for (int w = 0; w < WORKERS; ++w) {
            workers.emplace_back([&] {
                const auto until = std::chrono::steady_clock::now() + 5s;
                while (platform::SendToUi([&] {
                           ranAfterStop += stopped ? 1 : 0;
                           return std::intptr_t{1};
                       }) != 0 &&
                       std::chrono::steady_clock::now() < until) {
                }
            });
        }
        QTest::qWait(round % 4);
        platform::StopUiSends();
        stopped = true;
        const auto joined = std::async(std::launch::async, [&workers] {
            for (std::thread& worker : workers) {
                worker.join();
            }
        });
        if (joined.wait_for(5s) != std::future_status::ready) {
            // Serving the sends lets the blocked workers end.
            const bool served = QTest::qWaitFor(
                [&joined] { return joined.wait_for(0ms) == std::future_status::ready; }, 10000);
            FAIL() << (served ? "" : "and serving does not end it: ")
                   << "a worker stays blocked in round " << round;
        }
        QCoreApplication::processEvents();
        platform::ResumeUiSends();
        EXPECT_EQ(ranAfterStop, 0) << "round " << round;
    }
}
