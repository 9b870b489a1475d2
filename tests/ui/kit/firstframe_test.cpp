/*
 * Checks that work handed to platform::AfterFirstFrame runs once, after the window's first paint
 * or just before its first key press, whichever comes first. Window and work write to one shared
 * log, so the order of its entries is what the tests read. A test calls Watch() before showing the
 * window; work whose window dies first is dropped.
 */
#include "firstframe.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window that notes its paints and the keys it gets, in one log with the
// work that waits for its first frame.
class LoggingWindow : public QWidget {
public:
    explicit LoggingWindow(std::vector<std::string>& log) : m_log(log) { resize(60, 40); }

protected:
    void paintEvent(QPaintEvent*) override { m_log.push_back("paint"); }
    void keyPressEvent(QKeyEvent*) override { m_log.push_back("key"); }

private:
    std::vector<std::string>& m_log;
};

class FirstFrameTest : public ::testing::Test {
protected:
    void Watch() {
        platform::AfterFirstFrame(*window, [this] { log.push_back("work"); });
    }
    bool WorkDone() const { return std::find(log.begin(), log.end(), "work") != log.end(); }
    void PressKey() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // sendEvent delivers at once and needs neither focus nor a visible window, so a press can
        // come before the first frame.
        QCoreApplication::sendEvent(window.get(), &press);
    }

    std::vector<std::string> log;
    // The window keeps a reference to the log, so it is declared after the log and destroyed
    // before it.
    std::unique_ptr<LoggingWindow> window = std::make_unique<LoggingWindow>(log);
};

} // namespace

TEST_F(FirstFrameTest, TheWorkRunsOnceAfterTheFirstPaint) {
    Watch();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty()) << "the work ran before the window was shown";
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return WorkDone(); }));
    // More than one paint may come before the work, so only the first and last entries are fixed.
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[0], "paint");
    EXPECT_EQ(log.back(), "work");

    // A second paint and a key press are the two occasions that could set the work off again.
    window->repaint();
    PressKey();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(log.begin(), log.end(), "work"), 1) << "the work ran more than once";
}

// A press that comes before the first frame finds the work done; the frame
// then runs it no more.
TEST_F(FirstFrameTest, APressBeforeTheFirstFrameRunsTheWorkFirst) {
    Watch();
    PressKey();
    EXPECT_EQ(log, (std::vector<std::string>{"work", "key"}));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(log.begin(), log.end(), "work"), 1);
}

TEST_F(FirstFrameTest, AWindowGoneBeforeItsFirstFrameNeverRunsTheWork) {
    Watch();
    window.reset();
    // The other window shares the log and gets both a paint and a press, so work left behind by
    // the dead window would show up here.
    LoggingWindow other(log);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&other, &press);
    QCoreApplication::processEvents();
    EXPECT_FALSE(WorkDone());
}
