// The main window driven as a player would: real mouse events through the
// top-level window, on the offscreen platform.
#include "case_name.h"
#include "keys.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using testsupport::MouseButton;
using testsupport::MouseClick;
using testsupport::MouseMove;
using testsupport::MousePress;
using testsupport::MouseRelease;

class MainWindowTest : public MainWindowFixture {
protected:
    CKelvoraDlg& Window() { return *m_dialog; }

    // A picture button is clicked the way a pointer passes over it: in, click,
    // a little move inside, and out again, which gives the mouse back.
    void ClickButton(int kind) {
        CButWnd& button = Window().MenuButton(*CButWnd::CommandOf(kind));
        const QPoint centre = button.rect().center();
        MouseMove(&button, centre);
        MouseClick(&button, centre);
        MouseMove(&button, centre + QPoint(1, 1));
        MouseMove(&Window(), QPoint(240, 320));
    }

    static QPoint CellCentre(int col, int row) {
        return QPoint(col * CELL_PIXELS + 10, row * CELL_PIXELS + 10);
    }

    // The fleet placed with the mouse: the four-decker turned upright with
    // the right button in column 0; the turn holds for the ships after it.
    void PlaceFleetWithTheMouse() {
        ClickButton(1);
        CField& own = Window().OwnField();
        MouseMove(&own, CellCentre(0, 0));
        MouseClick(&own, CellCentre(0, 0), MouseButton::Right);
        static constexpr int anchors[10][2] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0},
                                               {2, 5}, {4, 5}, {6, 5}, {8, 5}, {0, 8}};
        for (const auto& [col, row] : anchors) {
            MouseMove(&own, CellCentre(col, row));
            MouseClick(&own, CellCentre(col, row));
        }
    }

    void Settle() { QApplication::processEvents(); }

    // Drags the window by its background: press at anchor, move the pointer
    // by delta, release where the pointer then is over the moved window.
    void Drag(QPoint anchor, QPoint delta) {
        const QPoint pointer = Window().GetWindowRect().topLeft() + anchor + delta;
        MousePress(&Window(), anchor);
        MouseMove(&Window(), anchor + delta);
        Settle();
        MouseRelease(&Window(), pointer - Window().GetWindowRect().topLeft());
        Settle();
    }
};

// A game started by a click or by keys puts the keys on the board the
// player plays on next, with no Tab: the own board to place the fleet, the
// enemy board to fire at it. Before each start the focus is on "Help".
TEST_F(MainWindowTest, AStartedGameTakesTheKeysToTheBoardPlayedOn) {
    ASSERT_TRUE(testsupport::Activate(&Window()));
    PlaceFleetByHand();
    struct StartCase {
        const char* name;
        std::function<void()> start;
        CField* played;
    };
    const StartCase cases[] = {
        {"One player by click", [this] { ClickButton(3); }, &Window().EnemyField()},
        {"Ships by click", [this] { ClickButton(1); }, &Window().OwnField()},
        {"Ctrl+N", [this] { testsupport::KeyClick(&Window(), Qt::Key_N, Qt::ControlModifier); },
         &Window().EnemyField()},
    };
    for (const StartCase& c : cases) {
        PlaceFleetByHand();
        Window().MenuButton(MenuCommand::Help).setFocus();
        Answer(QMessageBox::Yes);
        c.start();
        EXPECT_EQ(QApplication::focusWidget(), c.played) << c.name;
        TakeShown();
    }
}

TEST_F(MainWindowTest, HandPlacementWithTheMouse) {
    ClickButton(1);
    CField& own = Window().OwnField();
    ASSERT_EQ(own.Board().State(), BoardState::Placing);
    MouseMove(&own, CellCentre(3, 4));
    EXPECT_TRUE(own.Board().IsOutlineVisible());
    EXPECT_EQ(own.Board().OutlineCells(), (CellSpan{3, 4, 6, 4}));
    MouseClick(&own, CellCentre(3, 4), MouseButton::Right);
    EXPECT_EQ(own.Board().ShipDirection(), Direction::Down);
    MouseClick(&own, CellCentre(3, 4));
    for (int row = 4; row < 8; ++row) {
        EXPECT_EQ(own.Board().Cell(3, row), CELL_DECK) << row;
    }
    EXPECT_EQ(own.Board().ShipLength(), 3);
}

// A dialog once shown over the window leaves the boards its clicks: a window
// that turned native would take the events of its area for itself, and the
// moves that lead the ship's outline would reach the main window instead.
TEST_F(MainWindowTest, AFleetIsPlacedWithTheMouseAfterADialogWasShown) {
    const std::pair<MenuCommand, platform::Dialog*> dialogs[] = {
        {MenuCommand::Network, &Window().NetworkDialog()},
        {MenuCommand::Help, &Window().AboutDialog()}};
    for (const auto& [menu, dialog] : dialogs) {
        SCOPED_TRACE(menu == MenuCommand::Network ? "network" : "help");
        ClickButton(1);
        Window().OwnField().Board().FillFleetAtRandom(); // the network dialog opens on a whole
                                                         // fleet
        Window().OnMenuCommand(menu);
        ASSERT_TRUE(dialog->isVisible());
        dialog->ShowDialog(false);
        PlaceFleetWithTheMouse();
        EXPECT_TRUE(Window().OwnField().Board().IsPlaced());
    }
}

TEST_F(MainWindowTest, WholeGameAgainstTheComputerByClicks) {
    PlaceFleetWithTheMouse();
    ASSERT_TRUE(Window().OwnField().Board().IsPlaced());
    Answer(QMessageBox::Yes);
    ClickButton(3);
    ASSERT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
    TakeShown();

    CField& enemy = Window().EnemyField();
    for (int cell = 0;
         cell < BOARD_SIZE * BOARD_SIZE && Window().Controller().Mode() != GameMode::Over; ++cell) {
        const int col = cell % BOARD_SIZE;
        const int row = cell / BOARD_SIZE;
        const std::int16_t code = enemy.Board().Cell(col, row);
        if (code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK) {
            MouseMove(&enemy, CellCentre(col, row));
            MouseClick(&enemy, CellCentre(col, row));
        }
    }
    ExpectOneEndAndAWholeLog();
}

// A tap, a pen or a remote pointer jumps: the click on a picture button is
// followed at once by a click far from it, with no move in between. That click
// is the player's, on a board; the button hands the mouse back.
TEST_F(MainWindowTest, AClickFarFromAButtonRightAfterItsClickReachesTheBoard) {
    struct Case {
        const char* name;
        int kind;
        bool onEnemyBoard;
    };
    const Case cases[] = {{"ships, then a ship on the own board", 1, false},
                          {"one player, then a shot at the enemy", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == 3) {
            PlaceFleetByHand();
            Answer(QMessageBox::Yes);
        }
        CButWnd& button = Window().MenuButton(*CButWnd::CommandOf(c.kind));
        // The button's commands are counted on their way to the window.
        int menus = 0;
        const auto forward = [this](MenuCommand command) {
            Window().OnMenuCommand(command);
        };
        button.Init(c.kind, [&](MenuCommand command) {
            ++menus;
            forward(command);
        });
        const QPoint centre = button.rect().center();
        MouseMove(&button, centre);
        MouseClick(&button, centre);
        ASSERT_EQ(menus, 1);

        CField& board = c.onEnemyBoard ? Window().EnemyField() : Window().OwnField();
        MouseClick(&board, CellCentre(6, 7));
        EXPECT_EQ(menus, 1) << "the far click went to the button";
        EXPECT_FALSE(button.HasCapture());
        EXPECT_FALSE(button.IsLit());
        if (c.onEnemyBoard) {
            EXPECT_EQ(board.Board().Shots(), 1) << "no shot was fired";
        } else {
            EXPECT_EQ(board.Board().Cell(6, 7), CELL_DECK) << "no ship was placed";
            EXPECT_EQ(board.Board().ShipLength(), 3);
        }
        button.Init(c.kind, forward);
    }
}

struct HitCase {
    const char* name;
    bool panelOpen;
    int x;
    int y;
    HitArea hit;
};

class HitTestTest : public MainWindowTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTest, BoundsAreInclusive) {
    if (GetParam().panelOpen) {
        MouseClick(&Window(), QPoint(414, 10)); // the side panel's caption button
        Settle();
        ASSERT_EQ(Window().width(), 633);
    }
    EXPECT_EQ(Window().HitTest(GetParam().x, GetParam().y), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HitTestTest,
    ::testing::Values(HitCase{"CloseCorner", false, 483, 0, HitArea::Close},
                      HitCase{"CloseBottomLeft", false, 463, 20, HitArea::Close},
                      HitCase{"CloseBitmapLeftEdge", false, 462, 10, HitArea::Background},
                      HitCase{"BetweenCloseAndMinimise", false, 459, 10, HitArea::Background},
                      HitCase{"MinimiseRight", false, 458, 10, HitArea::Minimize},
                      HitCase{"MinimiseTopLeft", false, 438, 0, HitArea::Minimize},
                      HitCase{"LeftOfMinimise", false, 437, 10, HitArea::Background},
                      HitCase{"PanelButtonBottomRight", false, 434, 20, HitArea::PanelButton},
                      HitCase{"PanelButtonLeft", false, 414, 10, HitArea::PanelButton},
                      HitCase{"BelowPanelButton", false, 434, 21, HitArea::Background},
                      HitCase{"NoSwitchWhileNarrow", false, 400, 317,
                              HitArea::Background}, // no switch while narrow
                      HitCase{"SwitchTopLeft", true, 473, 307, HitArea::PanelTab},
                      HitCase{"SwitchBottomRight", true, 623, 327, HitArea::PanelTab},
                      HitCase{"LeftOfSwitch", true, 472, 317, HitArea::Background},
                      HitCase{"CloseCornerOpen", true, 633, 0, HitArea::Close},
                      HitCase{"PanelButtonOpen", true, 564, 5, HitArea::PanelButton}),
    CaseName());

TEST_F(MainWindowTest, APressOnTheCloseButtonEndsTheProgram) {
    MousePress(&Window(), QPoint(483, 0));
    EXPECT_TRUE(Window().IsDestroyed());
}

TEST_F(MainWindowTest, AWindowManagersCloseRunsTheShutdownAndLeavesAnUnchangedTableAlone) {
    QCloseEvent close;
    QApplication::sendEvent(&Window(), &close);
    EXPECT_TRUE(Window().IsDestroyed());
    EXPECT_TRUE(std::filesystem::exists("Data.dat"));
    EXPECT_EQ(std::filesystem::file_size("Data.dat"), 0u) << "an unchanged table was written";
}

TEST_F(MainWindowTest, APressBesideTheCloseButtonDragsTheWindow) {
    Window().MoveWindow(QRect(100, 100, 483, 335));
    Settle();
    Drag(QPoint(462, 10), QPoint(30, 20));
    EXPECT_FALSE(Window().IsDestroyed());
    EXPECT_EQ(Window().GetWindowRect().topLeft(), QPoint(130, 120));
}

TEST_F(MainWindowTest, DraggedEdgesWithinTenPixelsOfTheScreensEdgesSnap) {
    const QSize screen = Window().screen()->geometry().size();
    const int sw = screen.width();
    const int sh = screen.height();
    struct Case {
        const char* name;
        QPoint delta; // the drag, from a window at (100, 100)
        QPoint expected;
    };
    const Case cases[] = {
        {"none", {50, 40}, {150, 140}},
        {"left", {-93, 0}, {0, 100}},
        {"left beyond", {-111, 0}, {-11, 100}},
        {"top", {0, -108}, {100, 0}},
        {"right", {sw - 5 - 583, 0}, {sw - 483, 100}},
        {"right over", {sw + 10 - 583, 0}, {sw - 483, 100}},
        {"right beyond", {sw + 11 - 583, 0}, {sw - 472, 100}},
        {"bottom", {0, sh + 9 - 435}, {100, sh - 335}},
    };
    const QPoint anchor(240, 320);
    for (const Case& c : cases) {
        Window().MoveWindow(QRect(100, 100, 483, 335));
        Settle();
        Drag(anchor, c.delta);
        EXPECT_EQ(Window().GetWindowRect().topLeft(), c.expected) << c.name;
    }
}

} // namespace
