/*
 * Raises each of three signals in the test's own process and checks that the registered handler
 * runs once, later, when the user-interface thread handles events.
 */
#include "termination.h"

#include "uithread.h"

#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

class TerminationTest : public testing::TestWithParam<int> {
protected:
    // The handler refers to locals of the test body, so it must not stay registered for a later
    // signal.
    void TearDown() override { platform::OnTerminationSignal(nullptr); }
};

TEST_P(TerminationTest, SignalCallsTheHandlerOnTheUserInterfaceThread) {
    int calls = 0;
    bool onUi = false;
    platform::OnTerminationSignal([&] {
        ++calls;
        onUi = platform::OnUiThread();
    });
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_EQ(calls, 0) << "called inside the signal handler";
    ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 5000));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onUi);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& row) {
                             return std::string(sigabbrev_np(row.param));
                         });
