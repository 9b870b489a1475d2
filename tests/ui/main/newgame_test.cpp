// A new game shows its own counters and aims from the top-left cell as soon
// as it starts, however it starts: what the window and the enemy board show
// then is what a full repaint draws, not the last game's figures.
#include "boardtext.h"
#include "case_name.h"
#include "keys.h"
#include "main_window_fixture.h"

#include <QImage>

#include <functional>

namespace {

struct NewGameCase {
    const char* name;
    std::function<void(CKelvoraDlg&)> start;
    QMessageBox::StandardButton answer; // to "Вы первым начнете???", when asked
};

void PrintTo(const NewGameCase& row, std::ostream* out) {
    *out << row.name;
}

class NewGameTest : public MainWindowFixture, public testing::WithParamInterface<NewGameCase> {
protected:
    CKelvoraDlg& Window() { return *m_dialog; }
    CField& Enemy() { return m_dialog->EnemyField(); }

    // What a window shows once its pending paints are done, and what a full
    // repaint draws.
    static QImage Shown(platform::Window& window) {
        window.UpdateWindow();
        return window.ScreenImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Repainted(platform::Window& window) {
        window.Invalidate();
        return Shown(window);
    }

    // A game against the computer with ships sunk on both sides and the
    // aiming frame away from the corner, all of it on screen.
    void PlayPartOfAGame() {
        PlaceFleetByHand();
        Answer(QMessageBox::Yes);
        Window().OnMenuCommand(MenuCommand::Single);
        for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE && Enemy().Board().Kills() < 3; ++cell) {
            if (Enemy().Board().Cell(cell % BOARD_SIZE, cell / BOARD_SIZE) == CELL_DECK) {
                Enemy().PressCell(cell % BOARD_SIZE, cell / BOARD_SIZE);
            }
        }
        // The computer takes its turns until it has sunk a ship.
        for (int cell = 0;
             cell < BOARD_SIZE * BOARD_SIZE && Window().OwnField().Board().Kills() == 0; ++cell) {
            const std::int16_t code = Enemy().Board().Cell(cell % BOARD_SIZE, cell / BOARD_SIZE);
            if (code == CELL_WATER || code == CELL_BORDER) {
                Enemy().PressCell(cell % BOARD_SIZE, cell / BOARD_SIZE);
            }
        }
        ASSERT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
        ASSERT_GT(Window().OwnField().Board().Kills(), 0);
        Enemy().setFocus();
        testsupport::KeyClick(&Enemy(), Qt::Key_Down);
        testsupport::KeyClick(&Enemy(), Qt::Key_Right);
        ASSERT_NE(Enemy().AimFrame(), (CellPos{0, 0}));
        Repainted(Window());
        Repainted(Enemy());
        TakeShown();
    }
};

TEST_P(NewGameTest, ShowsItsCountersAndTheFrameInTheCornerAtOnce) {
    ASSERT_TRUE(testsupport::Activate(&Window()));
    PlayPartOfAGame();
    Answer(QMessageBox::Yes); // the game being played ends
    Answer(GetParam().answer);
    GetParam().start(Window());
    const QImage window = Shown(Window());
    const QImage enemy = Shown(Enemy());
    EXPECT_EQ(Enemy().AimFrame(), (CellPos{0, 0}));
    EXPECT_TRUE(window == Repainted(Window())) << "the window still shows the last game's counters";
    EXPECT_TRUE(enemy == Repainted(Enemy())) << "the enemy board still shows the last frame";
    EXPECT_EQ(Enemy().Board().Kills(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, NewGameTest,
    testing::Values(
        NewGameCase{"HandPlacing", [](CKelvoraDlg& w) { w.OnMenuCommand(MenuCommand::Ships); },
                    QMessageBox::Yes},
        NewGameCase{"PlayerFirst", [](CKelvoraDlg& w) { w.OnMenuCommand(MenuCommand::Single); },
                    QMessageBox::Yes},
        // The computer's opening shots leave the own counter at what they sank.
        NewGameCase{"ComputerFirst", [](CKelvoraDlg& w) { w.OnMenuCommand(MenuCommand::Single); },
                    QMessageBox::No}),
    CaseName());

} // namespace
