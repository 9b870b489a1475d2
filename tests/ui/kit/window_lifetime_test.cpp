/*
 * Follows windows from creation to destruction, with a log that shows the order of events. A
 * close, whether from close() or from the window system, arrives as a request that the window may
 * refuse, and the default handling destroys it; DestroyWindow does so without asking. Destroying
 * the window is also what ends its modal loop. Each log is declared before its windows, which hold
 * a reference to it.
 */
#include "window.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window that notes its destruction and the close requests it gets; it
// keeps the default close handling unless told to refuse.
class MortalWindow : public platform::Window {
public:
    MortalWindow(std::string name, std::vector<std::string>& log, Window* parent = nullptr)
        : Window(parent, QRect(0, 0, 60, 40)), m_name(std::move(name)), m_log(log) {}

    bool refuseClose = false;

protected:
    void OnDestroy() override { m_log.push_back(m_name + " destroyed"); }
    void OnCloseRequest() override {
        m_log.push_back(m_name + " asked to close");
        if (!refuseClose) {
            Window::OnCloseRequest();
        }
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// Runs window modally with something done from inside its loop; a loop that
// does not end is ended after a few seconds and the test fails.
void RunModalWith(platform::Window& window, const std::function<void()>& action) {
    bool timedOut = false;
    // A timer of 0 ms fires only when events are handled, so the action runs inside the loop of
    // RunModal and not before it.
    QTimer::singleShot(0, &window, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        // Leaves the running event loop, so that a modal loop that goes on becomes a failed test
        // and not a hanging one.
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    platform::RunModal(window);
    EXPECT_FALSE(timedOut) << "RunModal did not end";
}

} // namespace

TEST(WindowLifetimeTest, DestroyRunsOnceParentFirstAndHides) {
    std::vector<std::string> log;
    MortalWindow top("top", log);
    MortalWindow child("child", log, &top);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));

    top.DestroyWindow();
    // The repeated call must add nothing to the log. The objects themselves outlive their
    // destruction as windows, so they can still be asked about it below.
    top.DestroyWindow();
    EXPECT_EQ(log, (std::vector<std::string>{"top destroyed", "child destroyed"}));
    EXPECT_TRUE(top.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_FALSE(top.isVisible());
}

TEST(WindowLifetimeTest, RunModalEndsWhenTheWindowIsDestroyed) {
    std::vector<std::string> log;
    MortalWindow top("top", log);
    RunModalWith(top, [&top] { top.DestroyWindow(); });
    EXPECT_EQ(log, std::vector<std::string>{"top destroyed"});
}

TEST(WindowLifetimeTest, WindowManagerCloseIsACloseRequest) {
    std::vector<std::string> log;
    MortalWindow top("top", log);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    // Closing the QWindow takes the way of a close from outside. The request is logged first, then
    // the default handling destroys the window and the loop ends.
    RunModalWith(top, [&top] { top.windowHandle()->close(); });
    EXPECT_EQ(log, (std::vector<std::string>{"top asked to close", "top destroyed"}));
}

TEST(WindowLifetimeTest, RefusedCloseKeepsTheWindow) {
    std::vector<std::string> log;
    MortalWindow top("top", log);
    top.refuseClose = true;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    top.close();
    EXPECT_EQ(log, std::vector<std::string>{"top asked to close"});
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(top.IsDestroyed());
}

TEST(WindowLifetimeTest, TopLevelWindowIsFramelessWithATaskbarEntry) {
    std::vector<std::string> log;
    MortalWindow top("top", log);
    EXPECT_TRUE(top.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(top.windowType(), Qt::Window);
}

TEST(WindowLifetimeTest, HiddenUnlessAskedToShow) {
    platform::Window hidden(nullptr, QRect(0, 0, 10, 10), false);
    platform::Window child(&hidden, QRect(0, 0, 5, 5), false);
    // Qt shows a parent's children along with it unless they were hidden explicitly, so a child
    // that had merely not been shown yet would appear here.
    hidden.ShowWindow(true);
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_FALSE(child.isVisible());
}
