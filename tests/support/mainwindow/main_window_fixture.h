// A fixture that starts the real main window in a fresh directory of its own,
// with message boxes answered from a script and recorded in order.
#pragma once

#include "fresh_directory.h"
#include "kelvoradlg.h"
#include "messagebox.h"
#include "quiet_network.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_directory.emplace();
        platform::SetMessageBoxHandler(
            [this](const QString& text, QMessageBox::StandardButtons buttons) {
                m_shown.push_back(text.toStdString());
                if (!m_answers.empty()) {
                    const QMessageBox::StandardButton answer = m_answers.front();
                    m_answers.pop_front();
                    return answer;
                }
                return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            });
        m_dialog = std::make_unique<CKelvoraDlg>(Network());
        m_dialog->OnInitDialog();
    }

    void TearDown() override {
        if (!m_dialog->IsDestroyed()) {
            m_dialog->DestroyWindow();
        }
        m_dialog.reset();
        // What the window's parts left to deleteLater goes now: no event loop
        // runs after the last test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetMessageBoxHandler(nullptr);
        m_directory.reset();
    }

    // Where the window's network layer meets its peers: nobody, unless a
    // test of the network chooses its own.
    virtual NetworkConfig Network() const { return testsupport::QuietNetwork(); }

    // The next Yes/No question is answered with answer (Yes or No).
    void Answer(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }

    // Texts of the message boxes shown since the last call.
    std::vector<std::string> TakeShown() { return std::exchange(m_shown, {}); }

    // Fires at each cell of the computer's board from the top left, whoever
    // wins, until the game ends; afterShot(cell) runs after each shot.
    void FireToTheEnd(const std::function<void(int cell)>& afterShot = [](int) {}) {
        CField& enemy = m_dialog->EnemyField();
        for (int cell = 0;
             cell < BOARD_SIZE * BOARD_SIZE && m_dialog->Controller().Mode() != GameMode::Over;
             ++cell) {
            enemy.PressCell(cell % BOARD_SIZE, cell / BOARD_SIZE);
            afterShot(cell);
        }
    }

    // Places the whole fleet by hand on the own board, as the mouse would:
    // the four-decker and the others in the fixed order, each lying.
    void PlaceFleetByHand() {
        m_dialog->OnMenuCommand(MenuCommand::Ships);
        static constexpr int anchors[10][2] = {{0, 0}, {0, 2}, {5, 2}, {0, 4}, {4, 4},
                                               {8, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};
        CBoard& board = m_dialog->OwnField().Board();
        for (const auto& [col, row] : anchors) {
            board.OnMouseMove({col, row});
            board.OnLeftButton({col, row});
        }
        ASSERT_TRUE(board.IsPlaced());
    }

    // A game against the computer at the chosen level, the player first.
    void StartGame() {
        Answer(QMessageBox::Yes);
        m_dialog->OnMenuCommand(MenuCommand::Single);
        ASSERT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer);
        TakeShown();
    }

    // Shoots misses times at water, then at the computer's decks only: a
    // win in twenty shots and the misses, unless the computer's turns
    // between sink the whole fleet first.
    void WinAtOnce(int misses = 0) {
        CBoard& enemy = m_dialog->EnemyField().Board();
        for (const bool decks : {false, true}) {
            for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
                const CellCode code = enemy.Cell(cell % BOARD_SIZE, cell / BOARD_SIZE);
                const bool water = code == CELL_WATER || code == CELL_BORDER;
                if (decks ? code == CELL_DECK : water && misses-- > 0) {
                    enemy.OnLeftButton({cell % BOARD_SIZE, cell / BOARD_SIZE});
                }
            }
        }
        ASSERT_EQ(m_dialog->Controller().Mode(), GameMode::Over);
    }

    // Shoots every cell from the top left as a player might, whoever wins.
    void PlayOut() {
        CBoard& enemy = m_dialog->EnemyField().Board();
        for (int cell = 0;
             cell < BOARD_SIZE * BOARD_SIZE && m_dialog->Controller().Mode() != GameMode::Over;
             ++cell) {
            const CellCode code = enemy.Cell(cell % BOARD_SIZE, cell / BOARD_SIZE);
            if (code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK) {
                enemy.OnLeftButton({cell % BOARD_SIZE, cell / BOARD_SIZE});
            }
        }
    }

    // After a whole game: one box, the win or the loss; the winner sank the
    // whole fleet, and the log holds every shot of both sides.
    void ExpectOneEndAndAWholeLog() {
        ASSERT_EQ(m_dialog->Controller().Mode(), GameMode::Over);
        const std::vector<std::string> shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        const bool won = shown[0].rfind("Поздаравляю. Ты выйграл.", 0) == 0;
        const bool lost = shown[0].rfind("К сожалению ты проиграл.", 0) == 0;
        EXPECT_TRUE(won || lost) << shown[0];
        const CBoard& enemy = m_dialog->EnemyField().Board();
        const CBoard& own = m_dialog->OwnField().Board();
        EXPECT_EQ(won ? enemy.Kills() : own.Kills(), FLEET_SHIPS);
        EXPECT_EQ(static_cast<int>(MoveLines().size()), enemy.Shots() + own.Shots());
    }

    std::vector<std::string> MoveLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_dialog->MovesBox().Count(); ++i) {
            lines.push_back(m_dialog->MovesBox().Line(i).toStdString());
        }
        return lines;
    }

    std::unique_ptr<CKelvoraDlg> m_dialog;

private:
    std::optional<testsupport::FreshDirectory> m_directory;
    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<std::string> m_shown;
};
