// The level of the computer in the main window: chosen by mouse and by keys
// beside the "один игрок" button, remembered across runs, shown in the status
// strip, taken at the next game; whole games at each level; the champions'
// rule; the history of the player's fleets beside the champions table.
#include "fleethistoryfile.h"
#include "fleetlayouts.h"
#include "keys.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QAction>
#include <QApplication>

#include <filesystem>
#include <fstream>

namespace {

using testsupport::KeyClick;
using testsupport::MouseButton;
using testsupport::MouseClick;
using testsupport::MouseMove;

class LevelsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(testsupport::Activate(m_dialog.get()));
    }

    CButWnd& SingleButton() { return m_dialog->MenuButton(MenuCommand::Single); }

    QMenu* OpenMenu() {
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    QAction* ActionOf(QMenu& menu, ComputerLevel level) {
        for (QAction* action : menu.actions()) {
            if (action->text() == CKelvoraDlg::LevelName(level)) {
                return action;
            }
        }
        ADD_FAILURE() << "no item for " << LevelKey(level);
        return nullptr;
    }

    // As a player: a click on the item of the menu that the right button opened.
    void ChooseByMouse(ComputerLevel level) {
        const QPoint centre = SingleButton().rect().center();
        MouseMove(&SingleButton(), centre);
        MouseClick(&SingleButton(), centre, MouseButton::Right);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr) << "the right button opens the menu";
        QAction* action = ActionOf(*menu, level);
        ASSERT_NE(action, nullptr);
        MouseClick(menu, menu->actionGeometry(action).center());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes";
        MouseMove(m_dialog.get(), QPoint(240, 320));
    }

    // The window closed and opened again, as at the next run.
    void Restart() {
        m_dialog->DestroyWindow();
        m_dialog = std::make_unique<CKelvoraDlg>(Network());
        m_dialog->OnInitDialog();
    }
};

TEST_F(LevelsTest, NormalUntilChosenAndTheChoiceSurvivesARestart) {
    EXPECT_EQ(m_dialog->Level(), ComputerLevel::Normal);
    ChooseByMouse(ComputerLevel::Hard);
    EXPECT_EQ(m_dialog->Level(), ComputerLevel::Hard);
    EXPECT_TRUE(SingleButton().toolTip().contains(QStringLiteral("уровень: трудный")))
        << SingleButton().toolTip().toStdString();
    Restart();
    EXPECT_EQ(m_dialog->Level(), ComputerLevel::Hard);
    ChooseByMouse(ComputerLevel::Easy);
    Restart();
    EXPECT_EQ(m_dialog->Level(), ComputerLevel::Easy);
}

// The focused button opens its menu with the Menu key, Shift+F10 or the down
// arrow, the window anywhere with Ctrl+L; the arrows and Enter choose.
TEST_F(LevelsTest, KeysOpenTheMenuAndChoose) {
    struct Opening {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool onTheButton;
    };
    const Opening openings[] = {
        {"Menu", Qt::Key_Menu, Qt::NoModifier, true},
        {"ShiftF10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"Down", Qt::Key_Down, Qt::NoModifier, true},
        {"CtrlL", Qt::Key_L, Qt::ControlModifier, false},
    };
    ComputerLevel expected = ComputerLevel::Normal;
    for (const Opening& opening : openings) {
        ASSERT_EQ(m_dialog->Level(), expected);
        SCOPED_TRACE(opening.name);
        if (opening.onTheButton) {
            SingleButton().setFocus();
        } else {
            m_dialog->OwnField().setFocus();
        }
        QApplication::processEvents();
        KeyClick(m_dialog.get(), opening.key, opening.modifiers);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->accessibleName().toStdString(), "Уровень компьютера");
        EXPECT_FALSE(menu->actions().front()->toolTip().isEmpty());
        // Down and Enter take the item after the one marked, the first when none is.
        const QList<QAction*> items = menu->actions();
        const int marked = static_cast<int>(items.indexOf(menu->activeAction()));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QApplication::processEvents();
        expected = COMPUTER_LEVELS[static_cast<std::size_t>((marked + 1) % items.size())];
        EXPECT_EQ(m_dialog->Level(), expected);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(LevelsTest, StatusStripNamesTheGamesLevelAndAChangeWaitsForTheNextGame) {
    PlaceFleetByHand();
    EXPECT_EQ(m_dialog->LevelStripText(), QString()) << "nothing while placing";
    StartGame();
    EXPECT_EQ(m_dialog->LevelStripText().toStdString(), "уровень: обычный");
    ChooseByMouse(ComputerLevel::Hard);
    EXPECT_EQ(m_dialog->LevelStripText().toStdString(), "уровень: обычный");
    EXPECT_EQ(m_dialog->Controller().Computer().GetSight(), Sight::TrueCodes)
        << "still normal's computer";
    StartGame();
    EXPECT_EQ(m_dialog->LevelStripText().toStdString(), "уровень: трудный");
    EXPECT_EQ(m_dialog->Controller().Computer().GetSight(), Sight::PlayersView);
}

class LevelGame : public LevelsTest, public testing::WithParamInterface<ComputerLevel> {};

// A whole game at the level, the computer moving first; at its end the
// player's fleet joins the history beside the champions table.
TEST_P(LevelGame, PlaysToTheEndAndKeepsThePlayersFleet) {
    m_dialog->ChooseLevel(GetParam());
    PlaceFleetByHand();
    const CellSet fleet = FleetOf(m_dialog->OwnField().Board());
    Answer(QMessageBox::No);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    TakeShown();
    EXPECT_GT(m_dialog->OwnField().Board().Shots(), 0) << "the computer fired first";
    PlayOut();
    ExpectOneEndAndAWholeLog();
    const FleetHistory history =
        LoadFleetHistory(FleetHistoryPath(m_dialog->DataFilePath())).value();
    ASSERT_EQ(history.fleets.size(), 1u);
    EXPECT_EQ(history.fleets[0], fleet);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGame, testing::ValuesIn(COMPUTER_LEVELS),
                         [](const auto& level) { return std::string(LevelKey(level.param)); });

// The champions table stays comparable: a win at easy offers no row, wins at
// normal and hard are rated as before.
TEST_F(LevelsTest, OnlyAWinAboveEasyOffersAChampionsRow) {
    PlaceFleetByHand();
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        SCOPED_TRACE(std::string(LevelKey(level)));
        m_dialog->ChooseLevel(level);
        StartGame();
        WinAtOnce();
        EXPECT_EQ(TakeShown(),
                  (std::vector<std::string>{"Поздаравляю. Ты выйграл. :-))) Твой рейтинг: 100"}));
        EXPECT_EQ(m_dialog->SaveDialog().isVisible(), IsRatedLevel(level));
        m_dialog->SaveDialog().ShowDialog(false);
    }
}

// Hard plays on whatever lies under the history's name: a broken file or a
// folder is no history, and a broken file is left as it is.
TEST_F(LevelsTest, HardPlaysOverABrokenHistory) {
    const std::string path = FleetHistoryPath(m_dialog->DataFilePath());
    std::ofstream(path) << "kelvora fleets 1\n0101";
    m_dialog->ChooseLevel(ComputerLevel::Hard);
    PlaceFleetByHand();
    StartGame();
    PlayOut();
    ASSERT_EQ(m_dialog->Controller().Mode(), GameMode::Over);
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "kelvora fleets 1\n0101");
}

} // namespace
