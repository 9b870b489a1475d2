#include "boardtext.h"
#include "case_name.h"
#include "end_message_watch.h"
#include "game_ends.h"
#include "keys.h"
#include "main_window_fixture.h"

#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const std::string PLACE_FIRST = "Расставьте сначала свои корабли";

class ControllerTest : public MainWindowFixture {};

// The first cell of board that holds code.
CellPos FirstCell(const CBoard& board, CellCode code) {
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            if (board.Cell(col, row) == code) {
                return {col, row};
            }
        }
    }
    ADD_FAILURE() << "no cell with code " << code;
    return {0, 0};
}

TEST_F(ControllerTest, StartsPlacingWithBothBoardsIdleAndEmpty) {
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing);
    EXPECT_TRUE(m_dialog->Controller().IsMyTurn());
    for (CBoard* board : {&m_dialog->OwnField().Board(), &m_dialog->EnemyField().Board()}) {
        EXPECT_EQ(board->State(), BoardState::Idle);
        EXPECT_EQ(CountCells(*board, CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    }
    EXPECT_EQ(m_dialog->width(), 483);
    EXPECT_EQ(m_dialog->height(), 335);
}

TEST_F(ControllerTest, GamesNeedTheWholeFleetPlacedFirst) {
    const std::pair<MenuCommand, const char*> games[] = {{MenuCommand::Single, "single"},
                                                         {MenuCommand::Network, "network"}};
    for (const auto& [command, name] : games) {
        m_dialog->OnMenuCommand(command);
        EXPECT_EQ(TakeShown(), Strings{PLACE_FIRST}) << name;
        EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing) << name;
    }
    // A fleet still being placed is not enough either.
    m_dialog->OnMenuCommand(MenuCommand::Ships);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(TakeShown(), Strings{PLACE_FIRST});
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing);
    EXPECT_EQ(m_dialog->OwnField().Board().State(), BoardState::Placing);
}

// "Place your ships first" offers the fleet at random, placed as the A key
// places it: at start-up, and around the ships placed by hand, which stay;
// OK places nothing. A game then starts on that fleet.
TEST_F(ControllerTest, PlaceShipsFirstOffersTheFleetAtRandom) {
    CBoard& own = m_dialog->OwnField().Board();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(TakeShown(), Strings{PLACE_FIRST});
    EXPECT_FALSE(own.IsPlaced()) << "OK places nothing";

    Answer(QMessageBox::Apply);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(TakeShown(), Strings{PLACE_FIRST});
    EXPECT_TRUE(own.IsPlaced());
    EXPECT_EQ(CountCells(own, CELL_DECK), FLEET_DECKS);
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing);

    m_dialog->OnMenuCommand(MenuCommand::Ships);
    own.OnMouseMove({0, 9});
    own.OnLeftButton({0, 9}); // the four-decker along the bottom row
    Answer(QMessageBox::Apply);
    m_dialog->OnMenuCommand(MenuCommand::Network);
    EXPECT_EQ(TakeShown(), Strings{PLACE_FIRST});
    EXPECT_TRUE(own.IsPlaced());
    EXPECT_EQ(CountCells(own, CELL_DECK), FLEET_DECKS);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(own.Cell(col, 9), CELL_DECK) << "the ship placed by hand stays, " << col;
    }
    EXPECT_FALSE(m_dialog->NetworkDialog().isVisible());

    Answer(QMessageBox::Yes);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(TakeShown(), Strings{"Вы первым начнете???"});
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer);
}

TEST_F(ControllerTest, SingleGameWithThePlayerFirst) {
    PlaceFleetByHand();
    Answer(QMessageBox::Yes);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(TakeShown(), Strings{"Вы первым начнете???"});
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer);
    EXPECT_FALSE(m_dialog->Controller().IsComputerFirst());
    EXPECT_TRUE(m_dialog->Controller().IsMyTurn());
    EXPECT_EQ(m_dialog->EnemyField().Board().State(), BoardState::Aiming);
    EXPECT_EQ(CountCells(m_dialog->EnemyField().Board(), CELL_DECK), FLEET_DECKS);
    EXPECT_EQ(m_dialog->OwnField().Board().Shots(), 0);
    EXPECT_TRUE(MoveLines().empty());
    EXPECT_EQ(m_dialog->StatusText().toStdString(), "Ваш ход");
}

TEST_F(ControllerTest, ShipsCommandStartsPlacingAgainAndClearsTheLog) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    CBoard& enemy = m_dialog->EnemyField().Board();
    const CellPos water = FirstCell(enemy, CELL_WATER);
    m_dialog->EnemyField().PressCell(water.col, water.row);
    ASSERT_FALSE(MoveLines().empty());
    TakeShown();

    m_dialog->OnMenuCommand(MenuCommand::Ships);
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing);
    EXPECT_EQ(m_dialog->OwnField().Board().State(), BoardState::Placing);
    EXPECT_EQ(CountCells(m_dialog->OwnField().Board(), CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_EQ(enemy.State(), BoardState::Idle);
    EXPECT_EQ(CountCells(enemy, CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_TRUE(MoveLines().empty());
    EXPECT_EQ(TakeShown(), Strings{"Прервать текущую игру?"})
        << "the game being played ends with the player's leave";
}

// A game being played against the computer ends only with the player's
// leave, whatever would end it: No (or Escape, which answers No) keeps the
// game as it was, its log and its turn, and Yes lets the command go on.
TEST_F(ControllerTest, ARunningGameEndsOnlyWithThePlayersLeave) {
    struct EndCase {
        const char* name;
        std::function<void(CKelvoraDlg&)> end;
    };
    const EndCase cases[] = {
        {"Ctrl+N",
         [](CKelvoraDlg& w) {
             testsupport::KeyClick(&w, Qt::Key_N, Qt::ControlModifier);
         }},
        {"One player",
         [](CKelvoraDlg& w) {
             w.OnMenuCommand(MenuCommand::Single);
         }},
        {"Ships",
         [](CKelvoraDlg& w) {
             w.OnMenuCommand(MenuCommand::Ships);
         }},
        {"Ctrl+Q",
         [](CKelvoraDlg& w) {
             testsupport::KeyClick(&w, Qt::Key_Q, Qt::ControlModifier);
         }},
        {"the window manager's close",
         [](CKelvoraDlg& w) {
             w.close();
         }},
    };
    const Strings asked = {"Прервать текущую игру?"};
    PlaceFleetByHand();
    testsupport::StartComputerGame(*m_dialog);
    const CellPos water = FirstCell(m_dialog->EnemyField().Board(), CELL_WATER);
    m_dialog->EnemyField().PressCell(water.col, water.row);
    const std::vector<std::string> log = MoveLines();
    ASSERT_FALSE(log.empty());
    TakeShown();
    for (const EndCase& c : cases) {
        Answer(QMessageBox::No);
        c.end(*m_dialog);
        EXPECT_EQ(TakeShown(), asked) << c.name;
        EXPECT_FALSE(m_dialog->IsDestroyed()) << c.name;
        EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer) << c.name;
        EXPECT_EQ(MoveLines(), log) << c.name;
    }
    Answer(QMessageBox::Yes);
    testsupport::KeyClick(m_dialog.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(TakeShown(), asked);
    EXPECT_TRUE(m_dialog->IsDestroyed());
}

// A board takes the top-left corner of the window's background as its own.
TEST_F(ControllerTest, BoardsShowTheWindowsBackgroundInTheirEmptyCells) {
    m_dialog->UpdateWindow();
    const QImage screen = m_dialog->ScreenImage();
    for (CField* board : {&m_dialog->OwnField(), &m_dialog->EnemyField()}) {
        platform::Window& window = *board;
        window.Invalidate();
        window.UpdateWindow();
        const QImage shown = window.ScreenImage();
        // The tiled background shows where nothing else is drawn on the window.
        for (const QPoint p : {QPoint(5, 65), QPoint(150, 75), QPoint(195, 95)}) {
            EXPECT_EQ(shown.pixel(p), screen.pixel(p)) << p.x() << "," << p.y();
        }
    }
}

const std::string WON_77 = "Поздаравляю. Ты выйграл. :-))) Твой рейтинг: 77";
const std::string LOST_77 = "К сожалению ты проиграл. :-(( Твой рейтинг: 77";

// The end's box says the rating in the player's words, and the strip says
// no more turn.
TEST_F(ControllerTest, TheEndsBoxSaysTheRating) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        PlaceFleetByHand();
        TakeShown();
        if (won) {
            testsupport::WinAgainstTheComputer(*m_dialog, 7, 9);
        } else {
            testsupport::LoseToTheComputer(*m_dialog, 7, 9);
        }
        const Strings shown = TakeShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), won ? WON_77 : LOST_77);
        EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Over);
        EXPECT_FALSE(m_dialog->Controller().ShowsTurnText());
        m_dialog->SaveDialog().ShowDialog(false);
    }
}

// The last ship sinks: the end message opens over boards, counters and a
// status strip that already show the end, whoever sank it.
TEST_F(ControllerTest, TheEndMessageOpensOverTheFinalBoards) {
    struct Case {
        const char* name;
        CellCode target;    // what the player fires at
        CellCode otherwise; // once none of those are left
        const char* message;
    };
    const Case cases[] = {{"won", CELL_DECK, CELL_DECK, "Поздаравляю. Ты выйграл."},
                          {"lost", CELL_WATER, CELL_BORDER, "К сожалению ты проиграл."}};
    testsupport::EndMessageWatch watch(*m_dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceFleetByHand();
        m_dialog->OnMenuCommand(MenuCommand::Single);
        CBoard& enemy = m_dialog->EnemyField().Board();
        for (int shot = 0;
             shot < BOARD_SIZE * BOARD_SIZE && m_dialog->Controller().Mode() != GameMode::Over;
             ++shot) {
            const CellPos cell =
                FirstCell(enemy, CountCells(enemy, c.target) > 0 ? c.target : c.otherwise);
            m_dialog->EnemyField().PressCell(cell.col, cell.row);
        }
        const Strings ends = watch.TakeEndMessages();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].rfind(c.message, 0), 0u) << ends[0];
        EXPECT_EQ(watch.StaleWindows(), Strings{});
        m_dialog->SaveDialog().ShowDialog(false);
    }
}

// The strip's turn text is drawn while a game runs and erased with its end.
TEST_F(ControllerTest, StatusStripShowsTheTextOnlyDuringAGame) {
    const QRect strip(380, 307, 100, 20);
    auto stripImage = [&] {
        return m_dialog->ScreenImage().copy(strip);
    };
    m_dialog->UpdateWindow();
    const QImage idle = stripImage();
    testsupport::StartComputerGame(*m_dialog);
    m_dialog->UpdateStatus();
    EXPECT_NE(stripImage(), idle);
    TakeShown();
    testsupport::WinAgainstTheComputer(*m_dialog, 1, 2);
    m_dialog->UpdateStatus();
    EXPECT_EQ(stripImage(), idle);
}

} // namespace
