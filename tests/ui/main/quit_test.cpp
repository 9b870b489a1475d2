// Asked to quit by the session (SIGTERM, SIGINT, SIGHUP) while a message box
// or a dialog is open, the game runs its usual shutdown at once: the box is
// answered as if cancelled (a question as "Нет"), the table is saved and its
// file let go, and the program's window is gone, with no person to close
// anything.
#include "boardtext.h"
#include "case_name.h"
#include "cp1251.h"
#include "game_ends.h"
#include "main_window_fixture.h"
#include "mouse.h"
#include "quit_while_open.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace {

enum class Open { PlaceFirstBox, Question, NameDialog };

using QuitCase = std::tuple<int, Open>;

class QuitTest : public MainWindowFixture, public testing::WithParamInterface<QuitCase> {
protected:
    bool IsOpen(Open open) const {
        if (open == Open::NameDialog) {
            return m_dialog->SaveDialog().isVisible();
        }
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
    }
};

TEST_P(QuitTest, ASignalEndsTheGameWhateverIsOpen) {
    const auto [signal, open] = GetParam();
    if (open != Open::PlaceFirstBox) {
        PlaceFleetByHand();
    }
    platform::SetMessageBoxHandler(nullptr); // real boxes, answered by nobody
    const testsupport::QuitRun run = testsupport::QuitWhileOpen(
        *m_dialog, signal,
        [this, open = open] {
            if (open == Open::NameDialog) {
                m_dialog->SaveDialog().ShowDialog(true);
            } else {
                m_dialog->OnMenuCommand(MenuCommand::Single); // a box, or the question who begins
            }
        },
        [this, open = open] { return IsOpen(open); });
    EXPECT_TRUE(run.raised) << "nothing came up";
    EXPECT_FALSE(run.stuck) << "the game stayed until the box was closed";
    EXPECT_TRUE(m_dialog->IsDestroyed());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(m_dialog->SaveDialog().isVisible());
    EXPECT_FALSE(m_dialog->HoldsDataFile()) << "the usual shutdown did not run";
    EXPECT_TRUE(m_dialog->Champions().empty()) << "a cancelled name dialog adds no row";
    if (open == Open::Question) {
        EXPECT_GT(m_dialog->OwnField().Board().Shots(), 0)
            << "not answered as No: the computer begins";
    }
}

std::string QuitCaseName(const testing::TestParamInfo<QuitCase>& row) {
    static const char* const opened[] = {"PlaceFirstBox", "Question", "NameDialog"};
    return std::string(sigabbrev_np(std::get<0>(row.param))) +
           opened[static_cast<int>(std::get<1>(row.param))];
}

INSTANTIATE_TEST_SUITE_P(SignalsAndBoxes, QuitTest,
                         testing::Combine(testing::Values(SIGTERM, SIGINT, SIGHUP),
                                          testing::Values(Open::PlaceFirstBox, Open::Question,
                                                          Open::NameDialog)),
                         QuitCaseName);

// A quit with the name dialog open keeps the won game's row under the name
// typed so far, on disk as well; an empty field keeps nothing. The name
// field starts empty in a new run.
struct TypedName {
    const char* name;
    const char* typed;
    bool bySignal; // or by the close key
};

void PrintTo(const TypedName& row, std::ostream* out) {
    *out << row.name;
}

class QuitWithNameTest : public MainWindowFixture, public testing::WithParamInterface<TypedName> {};

TEST_P(QuitWithNameTest, KeepsTheRowUnderTheNameTypedSoFar) {
    const TypedName& row = GetParam();
    // A win of rating 42.
    testsupport::WinAgainstTheComputer(*m_dialog, 42, 100);
    TakeShown();
    platform::SetMessageBoxHandler(nullptr);
    const auto open = [this, typed = row.typed] {
        m_dialog->SaveDialog().ShowDialog(true);
        // As a keyboard layout types it: Cyrillic text on a key event.
        QTest::sendKeyEvent(QTest::Click, m_dialog->SaveDialog().focusWidget(), Qt::Key_unknown,
                            QString::fromUtf8(typed), Qt::NoModifier);
    };
    if (row.bySignal) {
        const testsupport::QuitRun run = testsupport::QuitWhileOpen(
            *m_dialog, SIGTERM, open, [this] { return m_dialog->SaveDialog().isVisible(); });
        ASSERT_TRUE(run.raised);
    } else {
        open();
        testsupport::MouseClick(m_dialog.get(), QPoint(m_dialog->width() - 1, 1));
    }
    ASSERT_TRUE(m_dialog->IsDestroyed());
    const std::string typed = platform::Utf8ToCp1251(row.typed);
    const ChampionRows expected =
        typed.empty() ? ChampionRows{} : ChampionRows{{typed + " 42", 42}};
    EXPECT_EQ(m_dialog->Champions(), expected);
    std::ifstream file(CHAMPIONS_FILE_NAME, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(DecodeChampions(bytes), expected) << "not on disk";
}

INSTANTIATE_TEST_SUITE_P(Names, QuitWithNameTest,
                         testing::Values(TypedName{"NameThenSignal", "Капитан", true},
                                         TypedName{"NameThenCloseKey", "Капитан", false},
                                         TypedName{"EmptyThenSignal", "", true},
                                         TypedName{"EmptyThenCloseKey", "", false}),
                         CaseName());

} // namespace
