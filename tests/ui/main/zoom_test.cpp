// The main window zoomed, on a large screen (zoom_screens.json): at every
// step the window's size is fixed at the zoomed size, clicks land on the
// cell, key and button under them, a screen reader finds the cells where
// they are shown, and the art is drawn at the zoom. The keys step through
// the zooms as far as the screen allows, the zoom is remembered for the
// next start, and a maximise takes the largest zoom that fits.
#include "boardtext.h"
#include "case_name.h"
#include "keys.h"
#include "main_window_fixture.h"
#include "mouse.h"
#include "zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

using testsupport::KeyClick;
using testsupport::MouseClick;
using testsupport::MouseMove;

class ZoomTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(testsupport::Activate(m_dialog.get()));
    }

    CKelvoraDlg& Window() { return *m_dialog; }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        KeyClick(&Window(), key, modifiers);
    }

    // Ctrl+= until the window shows zoom; false when the keys never get there.
    bool ZoomTo(double zoom) {
        for (int press = 0; press < 4 && Window().Zoom() < zoom; ++press) {
            Key(Qt::Key_Equal);
        }
        return Window().Zoom() == zoom;
    }

    // The middle of a pixel of the layout in the main window, as the window
    // system sees it.
    QPoint At(QPoint layout) const {
        const double zoom = m_dialog->Zoom();
        return QPoint(static_cast<int>((layout.x() + 0.5) * zoom),
                      static_cast<int>((layout.y() + 0.5) * zoom));
    }

    // A click on the middle of cell (col, row) of a board at (left, 100).
    void ClickCell(int left, int col, int row) {
        const QPoint cell(left + col * CELL_PIXELS + CELL_PIXELS / 2,
                          100 + row * CELL_PIXELS + CELL_PIXELS / 2);
        MouseMove(&Window(), At(cell) - QPoint(1, 1));
        MouseMove(&Window(), At(cell));
        MouseClick(&Window(), At(cell));
    }
};

class ZoomStepTest : public ZoomTest, public testing::WithParamInterface<double> {};

TEST_P(ZoomStepTest, TheWindowItsChildrenAndItsClicksFollowTheZoom) {
    const double zoom = GetParam();
    ASSERT_TRUE(ZoomTo(zoom));
    const QSize shown = platform::ZoomedSize(QSize(483, 335), zoom);
    EXPECT_EQ(Window().size(), shown);
    EXPECT_EQ(Window().minimumSize(), shown) << "the window manager is told the exact size";
    EXPECT_EQ(Window().maximumSize(), shown);
    EXPECT_EQ(Window().GetClientRect(), QRect(0, 0, 483, 335)) << "the layout stays the game's";
    EXPECT_EQ(Window().EnemyField().geometry(),
              platform::ZoomedRect(QRect(260, 100, 200, 200), zoom));
    EXPECT_EQ(Window().EnemyField().ArtScale(), static_cast<int>(std::ceil(zoom)));

    // The whole window is painted: no pixel keeps the grey a window is erased with.
    Window().UpdateWindow();
    const QImage image = Window().ScreenImage();
    EXPECT_EQ(image.size(), shown);
    EXPECT_NE(image.pixel(image.width() - 2, image.height() - 2), qRgb(240, 240, 240));

    // Placing by clicks: the four-decker at a1, a three-decker at c5.
    ClickCell(30, 0, 0);
    EXPECT_EQ(Window().OwnField().Board().State(), BoardState::Idle)
        << "a press on a board is no menu";
    MouseClick(&Window(), At(QPoint(50, 44)));
    ASSERT_EQ(Window().OwnField().Board().State(), BoardState::Placing)
        << "корабли under the click";
    ClickCell(30, 0, 0);
    ClickCell(30, 4, 2);
    EXPECT_EQ(BoardRows(Window().OwnField().Board()),
              FullRows({"####-", "--------", "...-###-", "...-----"}));

    // A screen reader finds cell c5 where it is shown.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Window().OwnField());
    ASSERT_NE(board, nullptr);
    const QRect c5 = Window().OwnField().ScreenRectOf(QRect(80, 40, 20, 20));
    QAccessibleInterface* cell = board->childAt(c5.center().x(), c5.center().y());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).left(3), QStringLiteral("c5,"));
    EXPECT_EQ(cell->rect(), c5);

    // The close key where it is drawn.
    MouseClick(&Window(), At(QPoint(470, 10)));
    EXPECT_TRUE(Window().IsDestroyed());
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomStepTest, testing::Values(1.0, 1.5, 2.0, 3.0),
                         [](const testing::TestParamInfo<double>& step) {
                             return "x" + std::to_string(static_cast<int>(step.param * 10));
                         });

// A box over the zoomed window is zoomed too: its words twice as large at 2x
// as at 1x, and the box grows with them.
TEST_F(ZoomTest, AMessageBoxFollowsTheWindowsZoom) {
    platform::SetMessageBoxHandler(nullptr);
    const auto shownBox = [this] {
        std::pair<QFontInfo, QSize> seen{QFontInfo(QFont()), QSize()};
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {QFontInfo(box->button(QMessageBox::Ok)->font()), box->size()};
            box->button(QMessageBox::Ok)->click();
        });
        Window().OnMenuCommand(MenuCommand::Single); // "Place your ships first"
        return seen;
    };
    const auto [plainFont, plainSize] = shownBox();
    ASSERT_TRUE(ZoomTo(2));
    const auto [zoomedFont, zoomedSize] = shownBox();
    EXPECT_NEAR(zoomedFont.pixelSize(), 2 * plainFont.pixelSize(), 1);
    EXPECT_GT(zoomedSize.width(), 3 * plainSize.width() / 2);
    EXPECT_GT(zoomedSize.height(), 3 * plainSize.height() / 2);
}

TEST_F(ZoomTest, KeysStepAsFarAsTheScreenAllowsAndTheZoomIsRememberedForTheNextStart) {
    std::vector<double> seen;
    for (const int key : {Qt::Key_Equal, Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Minus,
                          Qt::Key_0, Qt::Key_Minus, Qt::Key_Equal}) {
        Key(key);
        seen.push_back(Window().Zoom());
    }
    EXPECT_EQ(seen, (std::vector<double>{1.5, 2, 3, 3, 2, 1, 1, 1.5}))
        << "483 x 335 at 3 is the most that 1600 x 1200 holds";
    Key(Qt::Key_Equal);
    EXPECT_EQ(platform::RememberedZoom(), 2);

    Window().DestroyWindow();
    CKelvoraDlg next(testsupport::QuietNetwork());
    next.OnInitDialog();
    EXPECT_EQ(next.Zoom(), 2) << "the next start shows the remembered zoom";
    EXPECT_EQ(next.size(), QSize(966, 670));
    const QRect area = next.screen()->availableGeometry();
    EXPECT_LE(std::abs(next.geometry().center().x() - area.center().x()), 1) << "centred";
    EXPECT_LE(std::abs(next.geometry().center().y() - area.center().y()), 1);
    next.DestroyWindow();
}

TEST_F(ZoomTest, TheSidePanelTakesTheZoomDownWhereItWouldNotFitAndBackWhenItCloses) {
    ASSERT_TRUE(ZoomTo(3));
    MouseClick(&Window(), At(QPoint(483 - 60, 10)));
    ASSERT_TRUE(Window().IsPanelOpen());
    EXPECT_EQ(Window().Zoom(), 2) << "633 x 335 at 3 is wider than 1600";
    EXPECT_EQ(Window().size(), QSize(1266, 670));
    EXPECT_EQ(Window().MovesBox().geometry(), platform::ZoomedRect(QRect(473, 100, 150, 200), 2));
    EXPECT_EQ(Window().MovesBox().font().pixelSize(), 24) << "the list's text grows too";
    const QRect area = Window().screen()->availableGeometry();
    EXPECT_TRUE(area.contains(Window().geometry())) << "the widened window stays on the screen";

    MouseClick(&Window(), At(QPoint(633 - 60, 10)));
    ASSERT_FALSE(Window().IsPanelOpen());
    EXPECT_EQ(Window().Zoom(), 3);
}

TEST_F(ZoomTest, AMaximiseShowsTheLargestZoomCentredAndARestoreGoesBack) {
    const QRect before = Window().geometry();
    Window().SetMaximised(true);
    EXPECT_EQ(Window().Zoom(), 3);
    const QRect area = Window().screen()->availableGeometry();
    EXPECT_LE(std::abs(Window().geometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(Window().geometry().center().y() - area.center().y()), 1);
    EXPECT_EQ(Window().maximumSize(), QSize(1449, 1005));
    Window().SetMaximised(false);
    EXPECT_EQ(Window().Zoom(), 1);
    EXPECT_EQ(Window().geometry(), before);
}

// The double screen is 1200 x 900 in its own pixels, at 2 device pixels each.
TEST_F(ZoomTest, OnASmallerDenserScreenTheZoomFitsItAndTheArtFitsBoth) {
    ASSERT_TRUE(ZoomTo(3));
    QScreen* dense = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        dense = screen->devicePixelRatio() == 2 ? screen : dense;
    }
    ASSERT_NE(dense, nullptr) << "the double screen of zoom_screens.json";
    // Moved there by the window system, as a window manager or a compositor would.
    Window().windowHandle()->setGeometry(
        QRect(dense->geometry().topLeft() + QPoint(50, 50), Window().size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().devicePixelRatioF() == 2; }));
    EXPECT_EQ(Window().Zoom(), 2) << "483 x 335 at 3 is larger than 1200 x 900";
    EXPECT_EQ(Window().WantedZoom(), 3);
    EXPECT_TRUE(dense->availableGeometry().contains(Window().geometry()));
    EXPECT_EQ(Window().Ratio(), 4);
    EXPECT_EQ(Window().ArtScale(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window().ScreenImage().devicePixelRatio() == 4; }))
        << "the window's image is made anew at the new ratio";
    EXPECT_EQ(Window().ScreenImage().size(), QSize(483 * 4, 335 * 4));
}

TEST_F(ZoomTest, ADraggedZoomedWindowFollowsThePointerAndSnaps) {
    ASSERT_TRUE(ZoomTo(2));
    const QRect area = Window().screen()->availableGeometry();
    const QRect start = Window().geometry();
    const QPoint grip = At(QPoint(240, 330)); // background below the boards
    // The pointer moved by offset from where it took hold of the window.
    const auto dragBy = [&](QPoint offset) {
        MouseMove(&Window(), start.topLeft() + grip + offset - Window().geometry().topLeft());
    };
    testsupport::MousePress(&Window(), grip);
    dragBy(QPoint(40, 20));
    EXPECT_EQ(Window().geometry().topLeft(), start.topLeft() + QPoint(40, 20));
    const int toRightEdge = area.right() - start.right();
    dragBy(QPoint(toRightEdge - 6, 20));
    EXPECT_EQ(Window().geometry().right(), area.right()) << "snapped flush to the right edge";
    EXPECT_EQ(Window().size(), QSize(966, 670));
    testsupport::MouseRelease(&Window(), grip);
}

} // namespace
