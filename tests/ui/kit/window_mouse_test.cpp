/*
 * Sends simulated mouse input to a top-level window and checks which window's handler hears it,
 * and in whose coordinates. The listening windows write to one shared log, so the order of events
 * across windows is kept, and tests empty it with Take() before the step they judge. Input
 * positions are relative to the top-level window, while expected points are relative to the window
 * that hears the event. The capture is not held by the fixture, so it has to be given up when a
 * test ends.
 */
#include "window.h"

#include "mouse.h"

#include "case_name.h"
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using testsupport::MouseButton;

namespace {

struct Heard {
    std::string window;
    std::string what;
    QPoint point;
    bool operator==(const Heard&) const = default;
};

// GoogleTest prints a Heard through this when a comparison fails, for example as "a move (10,20)".
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.window << " " << h.what << " (" << h.point.x() << "," << h.point.y() << ")";
}

// A window that writes down every mouse event it is given.
class ListeningWindow : public platform::Window {
public:
    // Keeps a reference to the caller's log, which therefore has to outlive the window.
    ListeningWindow(std::string name, std::vector<Heard>& log, Window* parent, const QRect& rect)
        : Window(parent, rect), m_name(std::move(name)), m_log(log) {}

    // Handed out as it is by OnSetCursor and not owned; null means that the window asks for no
    // cursor of its own.
    const QCursor* cursorToShow = nullptr;

protected:
    void OnMouseMove(QPoint p) override { m_log.push_back({m_name, "move", p}); }
    void OnLButtonDown(QPoint p) override { m_log.push_back({m_name, "left down", p}); }
    void OnLButtonUp(QPoint p) override { m_log.push_back({m_name, "left up", p}); }
    void OnRButtonDown(QPoint p) override { m_log.push_back({m_name, "right down", p}); }
    const QCursor* OnSetCursor() override { return cursorToShow; }

private:
    std::string m_name;
    std::vector<Heard>& m_log;
};

// A top-level window with two children side by side:
//   top (0,0)-(200,150); a at (10,10) 50 x 50; b at (100,10) 50 x 50.
class WindowMouseTest : public testing::Test {
protected:
    void SetUp() override {
        top.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    }
    // CaptureMovesFromWindowToWindow ends while b still holds the capture; without this it would
    // carry over into the next test.
    void TearDown() override { platform::Window::ReleaseCapture(); }

    // The events heard from now on.
    std::vector<Heard> Take() { return std::exchange(log, {}); }

    // The order of these members matters: the log is built before the windows that refer to it and
    // destroyed after them, and the children go before their parent.
    std::vector<Heard> log;
    ListeningWindow top{"top", log, nullptr, QRect(100, 100, 200, 150)};
    ListeningWindow a{"a", log, &top, QRect(10, 10, 50, 50)};
    ListeningWindow b{"b", log, &top, QRect(100, 10, 50, 50)};
};

enum class Act { Move, LeftDown, LeftUp, RightDown };

struct MouseCase {
    const char* name;
    Act act;
    QPoint at; // in the top-level window
    Heard expected;
};

class WindowMouseRoutingTest : public WindowMouseTest,
                               public testing::WithParamInterface<MouseCase> {};

} // namespace

TEST_P(WindowMouseRoutingTest, ReachesTheWindowUnderThePointInItsOwnCoordinates) {
    const MouseCase& c = GetParam();
    testsupport::MouseMove(&top, c.at);
    // Just the last entry counts for a move, so further moves heard on the way do not fail the
    // case.
    if (c.act == Act::Move) {
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.expected);
        return;
    }
    // Drops the move that brought the pointer here, because the comparison below accepts exactly
    // one event.
    Take();
    switch (c.act) {
    case Act::LeftDown:
        testsupport::MousePress(&top, c.at);
        break;
    case Act::LeftUp:
        // A release needs a press before it; the press is then dropped from the log so that the
        // release stands alone.
        testsupport::MousePress(&top, c.at);
        Take();
        testsupport::MouseRelease(&top, c.at);
        break;
    default:
        testsupport::MousePress(&top, c.at, MouseButton::Right);
        break;
    }
    EXPECT_EQ(Take(), std::vector<Heard>{c.expected});
    testsupport::MouseRelease(&top, c.at,
                              c.act == Act::RightDown ? MouseButton::Right : MouseButton::Left);
}

// The expected point is the given one less the window's origin: (149,59) less b's (100,10) is
// (49,49), the last pixel of its 50 x 50. At (80,30) the pointer is past a, which ends at x 59,
// and short of b, so top hears it unchanged.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowMouseRoutingTest,
    testing::Values(
        MouseCase{"move_over_a", Act::Move, {20, 30}, {"a", "move", {10, 20}}},
        MouseCase{"move_over_b", Act::Move, {149, 59}, {"b", "move", {49, 49}}},
        MouseCase{"move_between", Act::Move, {80, 30}, {"top", "move", {80, 30}}},
        MouseCase{"left_down_on_a", Act::LeftDown, {30, 30}, {"a", "left down", {20, 20}}},
        MouseCase{"left_up_on_b", Act::LeftUp, {110, 20}, {"b", "left up", {10, 10}}},
        MouseCase{"right_down_on_b", Act::RightDown, {110, 20}, {"b", "right down", {10, 10}}},
        MouseCase{"left_down_on_top", Act::LeftDown, {5, 100}, {"top", "left down", {5, 100}}}),
    CaseName());

TEST_F(WindowMouseTest, CaptureBringsMovesOutsideWithOutsideCoordinates) {
    testsupport::MouseMove(&top, QPoint(20, 20));
    a.SetCapture();
    EXPECT_TRUE(a.HasCapture());
    EXPECT_FALSE(b.HasCapture());
    Take();

    testsupport::MouseMove(&top, QPoint(120, 20));  // over b
    testsupport::MouseMove(&top, QPoint(-30, -40)); // outside the top-level window
    testsupport::MouseMove(&top, QPoint(250, 170));
    // All three go to a, less its origin (10,10), with nothing clamped: (-30,-40) becomes
    // (-40,-50) and (250,170) becomes (240,160).
    EXPECT_EQ(Take(),
              (std::vector<Heard>{
                  {"a", "move", {110, 10}}, {"a", "move", {-40, -50}}, {"a", "move", {240, 160}}}));

    platform::Window::ReleaseCapture();
    EXPECT_FALSE(a.HasCapture());
    testsupport::MouseMove(&top, QPoint(121, 20));
    EXPECT_EQ(Take(), (std::vector<Heard>{{"b", "move", {21, 10}}}));
}

TEST_F(WindowMouseTest, CaptureMovesFromWindowToWindow) {
    a.SetCapture();
    b.SetCapture();
    EXPECT_FALSE(a.HasCapture());
    EXPECT_TRUE(b.HasCapture());
    // The pointer is over a, yet b hears the move because it took the capture last: 20 - 100 gives
    // -80 and 20 - 10 gives 10.
    testsupport::MouseMove(&top, QPoint(20, 20));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), (Heard{"b", "move", {-80, 10}}));
}

// A window that lets the capture go at the first event outside it and passes
// that event on.
class LettingGoWindow : public ListeningWindow {
public:
    using ListeningWindow::ListeningWindow;

protected:
    void OnMouseMove(QPoint p) override { LetGoOutside(p); }
    void OnLButtonDown(QPoint p) override { LetGoOutside(p); }

private:
    // The point is in this window's own coordinates, so the client rectangle decides what is
    // outside. The capture goes first, so that it no longer draws the passed-on event back here.
    // Neither handler calls its base, so this window logs nothing for these events.
    void LetGoOutside(QPoint p) {
        if (!GetClientRect().contains(p)) {
            ReleaseCapture();
            PassMouseOn();
        }
    }
};

TEST_F(WindowMouseTest, AnEventPassedOnReachesTheWindowUnderThePointer) {
    LettingGoWindow holder{"holder", log, &top, QRect(10, 100, 30, 30)};
    holder.SetCapture();
    // For the holder at (10,100) this point is (110,-80), well outside its 30 x 30.
    testsupport::MouseMove(&top, QPoint(120, 20)); // over b
    EXPECT_EQ(Take(), (std::vector<Heard>{{"b", "move", {20, 10}}}));
    EXPECT_FALSE(holder.HasCapture());

    // A press where the pointer already is comes without a move first.
    testsupport::MouseMove(&top, QPoint(80, 30)); // over top between the children
    Take();
    // The move over b ended the first capture, so it has to be taken again.
    holder.SetCapture();
    testsupport::MousePress(&top, QPoint(80, 30));
    EXPECT_EQ(Take(), (std::vector<Heard>{{"top", "left down", {80, 30}}}));
    testsupport::MouseRelease(&top, QPoint(80, 30));
}

TEST_F(WindowMouseTest, CursorIsAskedForAtEveryMove) {
    const QCursor cross(Qt::CrossCursor);
    a.cursorToShow = &cross;
    testsupport::MouseMove(&top, QPoint(22, 25));
    // Qt sets WA_SetCursor on a widget that has a cursor of its own and clears it when that cursor
    // is unset.
    EXPECT_TRUE(a.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(a.cursor().shape(), Qt::CrossCursor);

    a.cursorToShow = nullptr;
    testsupport::MouseMove(&top, QPoint(23, 25));
    EXPECT_FALSE(a.testAttribute(Qt::WA_SetCursor)) << "the parent's cursor should apply again";
}
