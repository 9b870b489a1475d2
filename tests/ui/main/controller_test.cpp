#include "boardtext.h"
#include "case_name.h"
#include "end_message_watch.h"
#include "main_window_fixture.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const std::string PLACE_FIRST = "Расставьте сначала свои корабли";

class ControllerTest : public MainWindowFixture {};

// The pixel point of the first cell of board that holds code.
QPoint FirstCellPoint(const CBoard& board, CellCode code) {
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            if (board.Cell(col, row) == code) {
                return QPoint(col * CELL_PIXELS + 10, row * CELL_PIXELS + 10);
            }
        }
    }
    ADD_FAILURE() << "no cell with code " << code;
    return QPoint();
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

TEST_F(ControllerTest, SingleGameWithTheComputerFirst) {
    PlaceFleetByHand();
    Answer(QMessageBox::No);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_TRUE(m_dialog->Controller().IsComputerFirst());
    EXPECT_GT(m_dialog->OwnField().Board().Shots(), 0);
    // The computer's shots reach the log before the player's turn begins.
    const Strings lines = MoveLines();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("КОМП:[", 0), 0u) << line;
    }
    EXPECT_NE(lines.back().find("промах"), std::string::npos);
    EXPECT_TRUE(m_dialog->Controller().IsMyTurn());
    EXPECT_EQ(m_dialog->EnemyField().Board().State(), BoardState::Aiming);
}

TEST_F(ControllerTest, APlayersMissHandsTheTurnToTheComputerAndBack) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    CBoard& enemy = m_dialog->EnemyField().Board();
    const QPoint water = FirstCellPoint(enemy, CELL_WATER);
    enemy.OnLeftButton(water.x(), water.y());

    const Strings lines = MoveLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front().rfind("ВЫ:[", 0), 0u);
    EXPECT_NE(lines.front().find("промах"), std::string::npos);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("КОМП:[", 0), 0u) << lines[i];
    }
    EXPECT_EQ(m_dialog->OwnField().Board().Shots(), static_cast<int>(lines.size()) - 1);
    EXPECT_TRUE(m_dialog->Controller().IsMyTurn());
    EXPECT_EQ(enemy.State(), BoardState::Aiming);
    EXPECT_EQ(m_dialog->StatusText().toStdString(), "Ваш ход");
}

TEST_F(ControllerTest, ShipsCommandStartsPlacingAgainAndClearsTheLog) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    CBoard& enemy = m_dialog->EnemyField().Board();
    const QPoint water = FirstCellPoint(enemy, CELL_WATER);
    enemy.OnLeftButton(water.x(), water.y());
    ASSERT_FALSE(MoveLines().empty());
    TakeShown();

    m_dialog->OnMenuCommand(MenuCommand::Ships);
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Placing);
    EXPECT_EQ(m_dialog->OwnField().Board().State(), BoardState::Placing);
    EXPECT_EQ(CountCells(m_dialog->OwnField().Board(), CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_EQ(enemy.State(), BoardState::Idle);
    EXPECT_EQ(CountCells(enemy, CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_TRUE(MoveLines().empty());
    EXPECT_TRUE(TakeShown().empty()); // no connection, so no question
}

TEST_F(ControllerTest, TurnEventsMoveTheTurnFlag) {
    m_dialog->Controller().OnTurnPassed();
    EXPECT_FALSE(m_dialog->Controller().IsMyTurn());
    m_dialog->Controller().OnYourTurn();
    EXPECT_TRUE(m_dialog->Controller().IsMyTurn());
    EXPECT_EQ(m_dialog->EnemyField().Board().State(), BoardState::Aiming);
}

// Kills, the server list, the status strip and a network fleet's last ship
// only repaint or refill: mode, turn and boards stay.
TEST_F(ControllerTest, EventsThatOnlyShowChangeNoGameState) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    TakeShown();
    const Drawing enemyBefore = BoardRows(m_dialog->EnemyField().Board());
    m_dialog->Controller().OnKillsChanged();
    m_dialog->Controller().OnServersRefreshed();
    m_dialog->Controller().OnStatusChanged();
    m_dialog->Controller().OnFleetLost();
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer);
    EXPECT_TRUE(m_dialog->Controller().IsMyTurn());
    EXPECT_EQ(m_dialog->EnemyField().Board().State(), BoardState::Aiming);
    EXPECT_EQ(BoardRows(m_dialog->EnemyField().Board()), enemyBefore);
    EXPECT_TRUE(TakeShown().empty());
}

TEST_F(ControllerTest, NewNetworkGameRestoresTheFleetAndClearsTheEnemyBoard) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    CField& own = m_dialog->OwnField();
    own.Board().OpponentShot(0, 0); // a hit on the four-decker
    m_dialog->EnemyField().Board().Aim();
    const QPoint water = FirstCellPoint(m_dialog->EnemyField().Board(), CELL_WATER);
    m_dialog->EnemyField().Board().OnLeftButton(water.x(), water.y());

    m_dialog->Controller().OnNewNetworkGame();
    EXPECT_EQ(CountCells(own.Board(), CELL_DECK), FLEET_DECKS);
    EXPECT_EQ(own.Board().Shots(), 0);
    EXPECT_EQ(CountCells(m_dialog->EnemyField().Board(), CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_EQ(m_dialog->EnemyField().Board().State(), BoardState::Idle);
}

TEST_F(ControllerTest, SendWithoutAConnectionSendsNothing) {
    m_dialog->Controller().OnShotFired({4, 3});
    m_dialog->Controller().OnShotAnswered(NET_KILL);
    EXPECT_FALSE(m_dialog->Network().HasGameSocket());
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

struct EndCase {
    const char* name;
    void (*event)(CKelvoraDlg& window);
    std::string message;
};

class GameEndTest : public ControllerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, ShowsTheRatingAndEndsTheGame) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    TakeShown();
    CBoard& enemy = m_dialog->EnemyField().Board();
    ChangePosition(enemy, &BoardPosition::hits, 7);
    ChangePosition(enemy, &BoardPosition::shots, 9); // 77.7 truncates to 77
    GetParam().event(*m_dialog);
    EXPECT_EQ(TakeShown(), Strings{GetParam().message});
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::Over);
    EXPECT_TRUE(m_dialog->StatusText().isEmpty() || m_dialog->Controller().IsMyTurn());
}

INSTANTIATE_TEST_SUITE_P(
    WonAndLost, GameEndTest,
    ::testing::Values(
        EndCase{"Won", [](CKelvoraDlg& window) { window.Controller().OnWon(); }, WON_77},
        EndCase{"Lost", [](CKelvoraDlg& window) { window.Controller().OnLost(); }, LOST_77},
        EndCase{"WonByThePeersWord",
                [](CKelvoraDlg& window) { window.Controller().OnVerdict(Verdict::Won); }, WON_77},
        EndCase{"LostByThePeersWord",
                [](CKelvoraDlg& window) { window.Controller().OnVerdict(Verdict::Lost); },
                LOST_77}),
    CaseName());

TEST_F(ControllerTest, ALostGameStopsTheEnemyBoard) {
    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    m_dialog->Controller().OnLost();
    EXPECT_EQ(m_dialog->EnemyField().Board().State(), BoardState::Idle);
    // A new game right after a lost one is the player's turn at once.
    m_dialog->OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer);
    EXPECT_EQ(m_dialog->StatusText().toStdString(), "Ваш ход");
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
            const QPoint cell =
                FirstCellPoint(enemy, CountCells(enemy, c.target) > 0 ? c.target : c.otherwise);
            enemy.OnLeftButton(cell.x(), cell.y());
        }
        const Strings ends = watch.TakeEndMessages();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].rfind(c.message, 0), 0u) << ends[0];
        EXPECT_EQ(watch.StaleWindows(), Strings{});
        m_dialog->SaveDialog().ShowDialog(false);
    }
}

TEST_F(ControllerTest, StatusStripShowsTheTextOnlyDuringAGame) {
    const QRect strip(380, 307, 100, 20);
    auto stripImage = [&] {
        return m_dialog->ScreenImage().copy(strip);
    };
    m_dialog->UpdateWindow();
    const QImage idle = stripImage();
    CGameController& controller = m_dialog->Controller();
    controller.OnConnected(NetRole::Server);
    m_dialog->UpdateStatus();
    const QImage yourTurn = stripImage();
    EXPECT_NE(idle, yourTurn);
    controller.OnTurnPassed();
    m_dialog->UpdateStatus();
    EXPECT_NE(stripImage(), yourTurn) << "the old text is erased before the new one";
    controller.OnConnectionLost();
    m_dialog->UpdateStatus();
    EXPECT_EQ(stripImage(), idle);
}

} // namespace
