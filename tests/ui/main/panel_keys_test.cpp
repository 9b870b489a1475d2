// The whole window by the keyboard: Tab goes on from the boards to the
// caption keys and the side panel's list, Enter presses a caption key, F2
// opens and closes the panel, F3 switches its list (the focus going along),
// the lists are read by the arrows, and the own board shows a focus mark
// while it has the focus.
#include "keys.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QApplication>

namespace {

using testsupport::KeyClick;

// Sends keystrokes to the main window and checks where the focus lands and what the window then
// shows. SetUp activates the window first, because Qt reports a focus widget only while a window
// of the application is active. TabRoundFromTheEnemyBoard leaves the focus on the Ships menu
// button when its round closes, and the first test counts its Backtab steps from there.
class PanelKeysTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(testsupport::Activate(m_dialog.get()));
    }

    CKelvoraDlg& Window() { return *m_dialog; }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        KeyClick(&Window(), key, modifiers);
    }

    // The accessible names of the widgets Tab visits from the enemy board on,
    // until it comes back to the first menu button.
    std::vector<std::string> TabRoundFromTheEnemyBoard() {
        Window().EnemyField().setFocus(Qt::TabFocusReason);
        std::vector<std::string> names;
        // Twelve presses bound a focus chain that does not come back to the Ships button; the
        // longest round expected here has six names, so the break normally ends the loop.
        for (int press = 0; press < 12; ++press) {
            Key(Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            if (focused == &Window().MenuButton(MenuCommand::Ships)) {
                break;
            }
            // With no widget focused the round records "none", so a lost focus shows up in the
            // compared list instead of a null pointer being followed.
            names.push_back(focused != nullptr ? focused->accessibleName().toStdString() : "none");
        }
        return names;
    }
};

TEST_F(PanelKeysTest, TabReachesTheCaptionKeysAndTheOpenPanelsList) {
    EXPECT_EQ(TabRoundFromTheEnemyBoard(),
              (std::vector<std::string>{"закрыть", "свернуть", "панель", "звук"}));
    // The round stopped on the Ships button, one place after "звук", so two steps back land on
    // "панель".
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Window().IsPanelOpen()) << "Enter presses the focused caption key";
    EXPECT_EQ(TabRoundFromTheEnemyBoard(),
              (std::vector<std::string>{"закрыть", "свернуть", "панель", "звук",
                                        "переключить список", "История игры"}));
    // With the panel open the list is the last stop before the Ships button, so the first step
    // back reaches the list and the second its switch.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Window().ChampionsList().isVisible()) << "Space presses the list switch";
}

TEST_F(PanelKeysTest, F2OpensAndClosesThePanelAndF3SwitchesItsListWithTheFocus) {
    Key(Qt::Key_F3);
    EXPECT_FALSE(Window().IsPanelOpen()) << "F3 does nothing with the panel closed";
    Key(Qt::Key_F2);
    ASSERT_TRUE(Window().IsPanelOpen());
    EXPECT_EQ(Window().GetClientRect().width(), 633);
    EXPECT_TRUE(Window().MovesBox().isVisible());

    // The focus starts on the list that F3 is about to hide; otherwise the checks below could not
    // show it passing from one list to the other.
    Window().MovesBox().setFocus(Qt::TabFocusReason);
    Key(Qt::Key_F3);
    EXPECT_TRUE(Window().ChampionsList().isVisible());
    EXPECT_FALSE(Window().MovesBox().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &Window().ChampionsList())
        << "the focus goes with the list";
    Key(Qt::Key_F3);
    EXPECT_EQ(QApplication::focusWidget(), &Window().MovesBox());

    Key(Qt::Key_F2);
    EXPECT_FALSE(Window().IsPanelOpen());
    EXPECT_EQ(Window().GetClientRect().width(), 483);
    EXPECT_FALSE(Window().MovesBox().isVisible());
}

TEST_F(PanelKeysTest, TheMoveLogIsReadLineByLineByTheArrows) {
    PlaceFleetByHand();
    Answer(QMessageBox::Yes);
    Window().OnMenuCommand(MenuCommand::Single);
    // The panel is still closed, so these lines are logged while the list is hidden. Replies of
    // the computer may add more, hence the lower bound of two.
    Window().EnemyField().PressCell(0, 0);
    Window().EnemyField().PressCell(9, 9);
    ASSERT_GE(Window().MovesBox().Count(), 2);
    Key(Qt::Key_F2);
    Window().MovesBox().setFocus(Qt::TabFocusReason);
    CMovesBox& log = Window().MovesBox();
    // Home gives Down a known start, whichever line was current before.
    Key(Qt::Key_Home);
    ASSERT_EQ(log.currentRow(), 0);
    Key(Qt::Key_Down);
    ASSERT_EQ(log.currentRow(), 1);
    EXPECT_EQ(log.currentItem()->text(), log.Line(1));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&Window().MovesBox());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("История игры"));
    EXPECT_GE(list->childCount(), 2) << "a screen reader finds the lines";
}

TEST_F(PanelKeysTest, TheOwnBoardShowsAFocusMarkOnlyWithTheFocus) {
    CField& own = Window().OwnField();
    const QRgb mark = qRgb(255, 230, 0);
    // Paints before reading and returns copied colours, so a later repaint cannot change them. The
    // third point lies in the second pixel row, so a mark only one pixel thick along the top would
    // fail.
    const auto corners = [&own] {
        own.platform::Window::UpdateWindow();
        const QImage& shown = own.ScreenImage();
        return std::vector<QRgb>{shown.pixel(0, 0), shown.pixel(199, 199), shown.pixel(100, 1)};
    };
    for (const QRgb corner : corners()) {
        EXPECT_NE(corner, mark) << "no mark without the focus";
    }
    own.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(corners(), std::vector<QRgb>(3, mark));
    Window().EnemyField().setFocus(Qt::TabFocusReason);
    for (const QRgb corner : corners()) {
        EXPECT_NE(corner, mark) << "the mark goes with the focus";
    }
}

TEST_F(PanelKeysTest, EnterOnTheCloseKeyEndsTheGame) {
    Window().CaptionKey(HitArea::Close).setFocus(Qt::TabFocusReason);
    // Key_Enter is the keypad's key, Key_Return the main one used in the first test; between them
    // both are tried on caption keys.
    Key(Qt::Key_Enter);
    EXPECT_TRUE(Window().IsDestroyed());
}

} // namespace
