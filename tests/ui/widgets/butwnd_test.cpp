// CButWnd, the menu's picture button, driven by mouse events through its
// top-level window: lighting under the mouse with the capture, focus
// lighting, and the command each click sends to the owner.
#include "butwnd.h"

#include "mouse.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A button that counts its paints.
class CountingButton : public CButWnd {
public:
    using CButWnd::CButWnd;
    int m_paints = 0;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override {
        ++m_paints;
        CButWnd::OnPaint(dc, paintRect);
    }
};

// The picture as the button shows it, scaled into the whole button.
QImage Drawn(int id, QSize size) {
    CPicture picture;
    picture.LoadFromResource(id);
    platform::Surface surface(size.width(), size.height());
    picture.Draw(surface, QRect(QPoint(0, 0), size));
    return surface.Image();
}

// The same pixels, whatever the image formats.
bool SamePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A shown top-level window with a kind 2 button at (20, 30), 112 x 65; the
// fixture is the button's owner and records the commands it hands over.
class ButtonTest : public ::testing::Test {
protected:
    static constexpr QSize SIZE{112, 65};

    void SetUp() override { Make(2); }

    void Make(int kind) {
        m_button.reset();
        m_host = std::make_unique<platform::Window>(nullptr, QRect(100, 100, 300, 200));
        m_button = std::make_unique<CountingButton>(m_host.get(), QRect(QPoint(20, 30), SIZE));
        m_button->Init(kind, [this](MenuCommand command) {
            m_commands.push_back(command);
            if (m_onCommand) {
                m_onCommand();
            }
        });
        m_host->ShowWindow(true);
        // Away from the button, so that the first move onto it is an entry.
        testsupport::MouseMove(m_host.get(), QPoint(295, 195));
    }

    // What the button shows once its pending paints are done.
    QImage Shown() {
        platform::Window& window = *m_button;
        window.UpdateWindow();
        return m_button->ScreenImage();
    }

    void MoveTo(QPoint inButton) { testsupport::MouseMove(m_button.get(), inButton); }

    std::vector<MenuCommand> m_commands;
    std::function<void()> m_onCommand;
    std::unique_ptr<platform::Window> m_host;
    std::unique_ptr<CountingButton> m_button;
};

TEST_F(ButtonTest, MovingInLightsAndCapturesMovingOutUnlightsAndReleases) {
    MoveTo(QPoint(-10, 10));
    EXPECT_FALSE(m_button->IsLit());

    MoveTo(QPoint(10, 10));
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_TRUE(m_button->HasCapture());
    EXPECT_TRUE(SamePixels(Shown(), Drawn(168, SIZE))) << "the lit picture";

    const int paints = m_button->m_paints;
    MoveTo(QPoint(60, 40));
    Shown();
    EXPECT_EQ(m_button->m_paints, paints) << "moving inside repaints nothing";

    MoveTo(QPoint(200, 40));
    EXPECT_FALSE(m_button->IsLit());
    EXPECT_FALSE(m_button->HasCapture());
    EXPECT_TRUE(SamePixels(Shown(), Drawn(167, SIZE))) << "the normal picture";
}

TEST_F(ButtonTest, BothEdgesCountAsInside) {
    struct Case {
        QPoint point;
        bool inside;
    };
    const Case cases[] = {
        {{SIZE.width(), SIZE.height()}, true},
        {{SIZE.width() + 1, 10}, false},
        {{10, SIZE.height() + 1}, false},
        {{0, 0}, true},
        {{-1, 10}, false},
        {{10, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
        MoveTo(QPoint(10, 10));
        MoveTo(c.point);
        EXPECT_EQ(m_button->IsLit(), c.inside);
        EXPECT_EQ(m_button->HasCapture(), c.inside);
        MoveTo(QPoint(200, 40));
    }
}

TEST_F(ButtonTest, EachKindShowsItsPicturesAndSendsItsCommand) {
    struct Case {
        int kind;
        int normal;
        int lit;
        MenuCommand command;
    };
    const Case cases[] = {
        {1, 165, 166, MenuCommand::Ships},
        {2, 167, 168, MenuCommand::Network},
        {3, 170, 169, MenuCommand::Single},
        {4, 177, 176, MenuCommand::Help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Make(c.kind);
        m_commands.clear();
        EXPECT_TRUE(SamePixels(Shown(), Drawn(c.normal, SIZE)));
        MoveTo(QPoint(10, 10));
        EXPECT_TRUE(SamePixels(Shown(), Drawn(c.lit, SIZE)));
        testsupport::MouseClick(m_button.get(), QPoint(10, 10));
        EXPECT_EQ(m_commands, std::vector<MenuCommand>{c.command});
    }
}

// A click lets the capture go before its command runs, which may open a
// dialog whose first click the capture would take; the button goes dark
// until the next move inside lights it again.
TEST_F(ButtonTest, ClickRepaintsAndLetsTheCaptureGoBeforeItsCommand) {
    MoveTo(QPoint(10, 10));
    Shown();
    const int paints = m_button->m_paints;
    bool capturedDuringCommand = true;
    m_onCommand = [&] {
        capturedDuringCommand = m_button->HasCapture();
    };
    testsupport::MouseClick(m_button.get(), QPoint(10, 10));
    Shown();
    EXPECT_GT(m_button->m_paints, paints);
    EXPECT_FALSE(capturedDuringCommand);
    EXPECT_FALSE(m_button->HasCapture());
    EXPECT_FALSE(m_button->IsLit());
    MoveTo(QPoint(12, 10));
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_TRUE(m_button->HasCapture());
}

// The owner unlights the button when its command shows a message box; the
// click forgot the last position, so the next move inside lights it again.
TEST_F(ButtonTest, FirstMoveInsideAfterAClickLightsAgain) {
    MoveTo(QPoint(10, 10));
    m_onCommand = [&] {
        m_button->Unlight();
    };
    testsupport::MouseClick(m_button.get(), QPoint(10, 10));
    EXPECT_FALSE(m_button->IsLit());
    MoveTo(QPoint(12, 10));
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_TRUE(m_button->HasCapture());
}

// A pointer that jumps (a tap, a pen, a remote desktop) is outside at its
// first event after the click: that event leaves the button as a leaving
// move does, and a click there is not the button's.
TEST_F(ButtonTest, FirstEventOutsideAfterAClickReleasesAndUnlights) {
    struct Case {
        const char* name;
        bool click; // a click at the far point, else a move to it
    };
    for (const Case& c : {Case{"move", false}, Case{"click", true}}) {
        SCOPED_TRACE(c.name);
        Make(2);
        m_commands.clear();
        MoveTo(QPoint(10, 10));
        testsupport::MouseClick(m_button.get(), QPoint(10, 10));
        if (c.click) {
            testsupport::MouseClick(m_button.get(), QPoint(200, 40));
        } else {
            MoveTo(QPoint(200, 40));
        }
        EXPECT_FALSE(m_button->IsLit());
        EXPECT_FALSE(m_button->HasCapture());
        EXPECT_TRUE(SamePixels(Shown(), Drawn(167, SIZE))) << "the normal picture";
        EXPECT_EQ(m_commands.size(), 1u) << "the far click reached the button";
        MoveTo(QPoint(10, 10));
        EXPECT_TRUE(m_button->IsLit()) << "entering again lights it";
        EXPECT_TRUE(m_button->HasCapture());
    }
}

TEST_F(ButtonTest, FocusLightsWithoutCaptureAndLosingItUnlightsEvenUnderTheMouse) {
    QFocusEvent focusIn(QEvent::FocusIn);
    QGuiApplication::sendEvent(m_button.get(), &focusIn);
    EXPECT_TRUE(m_button->IsLit());
    EXPECT_FALSE(m_button->HasCapture());
    EXPECT_TRUE(SamePixels(Shown(), Drawn(168, SIZE)));

    MoveTo(QPoint(10, 10));
    QFocusEvent focusOut(QEvent::FocusOut);
    QGuiApplication::sendEvent(m_button.get(), &focusOut);
    EXPECT_FALSE(m_button->IsLit());
    EXPECT_TRUE(SamePixels(Shown(), Drawn(167, SIZE)));
}

TEST_F(ButtonTest, OwnerClearingTheLightShowsNormalUntilTheMouseLeavesAndReturns) {
    MoveTo(QPoint(10, 10));
    m_button->Unlight();
    MoveTo(QPoint(20, 10));
    EXPECT_TRUE(SamePixels(Shown(), Drawn(167, SIZE)));
    MoveTo(QPoint(200, 40));
    MoveTo(QPoint(20, 10));
    EXPECT_TRUE(SamePixels(Shown(), Drawn(168, SIZE)));
}

} // namespace
