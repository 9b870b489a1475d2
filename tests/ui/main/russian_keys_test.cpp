// The game's letter keys with the Russian layout active, as its first players
// type them: each physical key sends its Cyrillic letter and its native
// scan code, and the game takes the key by its place.
#include "boardtext.h"
#include "case_name.h"
#include "keys.h"
#include "main_window_fixture.h"

namespace {

using testsupport::RussianKeyClick;

class RussianKeysTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running. A widget gets the keyboard
        // focus only in an active window, so the window is activated before the tests call
        // setFocus.
        ASSERT_TRUE(testsupport::Activate(m_dialog.get()));
    }

    CField& Own() { return m_dialog->OwnField(); }
};

// R goes first, while there are still ships to place and so an outline to turn; after A the fleet
// is complete.
TEST_F(RussianKeysTest, RTurnsTheOutlineAndAFillsTheFleet) {
    m_dialog->OnMenuCommand(MenuCommand::Ships);
    Own().setFocus();
    RussianKeyClick(&Own(), Qt::Key_R);
    EXPECT_EQ(Own().Board().ShipDirection(), Direction::Down) << "к on the R key turns the outline";
    RussianKeyClick(&Own(), Qt::Key_A);
    EXPECT_TRUE(Own().Board().IsPlaced()) << "ф on the A key fills the fleet";
    EXPECT_EQ(CountCells(Own().Board(), CELL_DECK), FLEET_DECKS);
}

struct ShortcutCase {
    const char* name;
    // The key is named by its Latin letter but found by its place: Qt::Key_N stands for the key
    // that types т in the Russian layout.
    int latin;
    bool (*happened)(CKelvoraDlg&);
};

class RussianShortcutTest : public RussianKeysTest,
                            public testing::WithParamInterface<ShortcutCase> {};

TEST_P(RussianShortcutTest, ActsAsUnderALatinLayout) {
    // Ctrl+N needs the fleet: without it the game would show a box instead of starting, and the
    // mode would not become VsComputer. The other two shortcuts run from the same state.
    PlaceFleetByHand();
    Own().setFocus();
    RussianKeyClick(&Own(), GetParam().latin, Qt::ControlModifier);
    EXPECT_TRUE(GetParam().happened(*m_dialog));
}

INSTANTIATE_TEST_SUITE_P(Keys, RussianShortcutTest,
                         testing::Values(ShortcutCase{"CtrlN", Qt::Key_N,
                                                      [](CKelvoraDlg& w) {
                                                          return w.Controller().Mode() ==
                                                                 GameMode::VsComputer;
                                                      }},
                                         ShortcutCase{"CtrlQ", Qt::Key_Q,
                                                      [](CKelvoraDlg& w) {
                                                          return w.IsDestroyed();
                                                      }},
                                         ShortcutCase{"CtrlM", Qt::Key_M,
                                                      [](CKelvoraDlg& w) {
                                                          return w.isMinimized();
                                                      }}),
                         CaseName());

} // namespace
