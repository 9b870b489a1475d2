// The main window played with the keyboard alone, as a player without a mouse
// would: Tab, arrows, Enter, Space, R and A, and the desktop keys; the random
// fill of the own fleet, the placing text, the refused outline, the computer's
// survivors after a loss, tooltips, and what a screen reader finds.
#include "boardtext.h"
#include "case_name.h"
#include "keys.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::KeyClick;

// The test of the aiming frame compares one sampled pixel with this yellow exactly, so a blended
// or antialiased frame edge would not count as the frame.
const QRgb AIM_FRAME = qRgb(255, 230, 0);

// Each helper presses keys at the main window and then reads focus, board state or pixels back
// from the widgets. The steps build on one another: placing has to come before a game, and a game
// before firing.
class KeyboardTest : public MainWindowFixture {
protected:
    // The base class goes first because Window() dereferences the dialog it provides. The window
    // must then be active, since QApplication::focusWidget() is null while no window of the
    // application is. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(testsupport::Activate(&Window()));
    }

    CKelvoraDlg& Window() { return *m_dialog; }
    CField& Own() { return Window().OwnField(); }
    CField& Enemy() { return Window().EnemyField(); }
    // The result of CommandOf is dereferenced unchecked, so kind must be one that has a command;
    // the tests pass 1 to 4.
    CButWnd& Button(int kind) { return Window().MenuButton(*CButWnd::CommandOf(kind)); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        KeyClick(&Window(), key, modifiers);
    }

    // Tab until target has the focus; false when Tab never reaches it.
    bool TabTo(QWidget* target) {
        // The focus is checked before each press, so a target that already has it costs no key.
        // Twelve presses are twice the six stops of the tab order test; the limit ends the loop
        // when the target is never reached.
        for (int press = 0; press < 12 && QApplication::focusWidget() != target; ++press) {
            Key(Qt::Key_Tab);
        }
        return QApplication::focusWidget() == target;
    }

    // What a window shows once its pending paints are done.
    static QImage Shown(platform::Window& window) {
        window.UpdateWindow();
        return window.ScreenImage();
    }

    // The arrows that take the outline's anchor to (col, row).
    void StepOutlineTo(int col, int row) {
        // The cursor is read again after each press, so the loop follows where the board really
        // put the outline. From (0, 0) to (5, 2) it is five times Right, then twice Down. The
        // limit of two board widths ends the loop if the outline is held back; nothing is reported
        // then, and the caller's own checks have to show it.
        for (int step = 0; step < 2 * BOARD_SIZE && Own().Board().Cursor().col != col; ++step) {
            Key(Own().Board().Cursor().col < col ? Qt::Key_Right : Qt::Key_Left);
        }
        for (int step = 0; step < 2 * BOARD_SIZE && Own().Board().Cursor().row != row; ++step) {
            Key(Own().Board().Cursor().row < row ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // The arrows that take the aiming frame to (col, row).
    void StepFrameTo(int col, int row) {
        // The frame stays where the last call left it, so firing row by row goes from (9, 0) to
        // (0, 1) with nine presses of Left and one of Down. The limit works as in StepOutlineTo.
        for (int step = 0; step < 2 * BOARD_SIZE && Enemy().AimFrame().col != col; ++step) {
            Key(Enemy().AimFrame().col < col ? Qt::Key_Right : Qt::Key_Left);
        }
        for (int step = 0; step < 2 * BOARD_SIZE && Enemy().AimFrame().row != row; ++step) {
            Key(Enemy().AimFrame().row < row ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // "корабли" by Tab and Enter, then the own board by Tab.
    void StartPlacingByKeys() {
        // A failed ASSERT leaves only this helper and not the test that called it, which runs on
        // with the failure recorded.
        ASSERT_TRUE(TabTo(&Button(1)));
        Key(Qt::Key_Return);
        ASSERT_EQ(Own().Board().State(), BoardState::Placing);
        ASSERT_TRUE(TabTo(&Own()));
    }

    // Columns and rows of the leftmost decks, in the order the board hands out the ships: one of
    // four decks, two of three, three of two, four of one, all pointing right. An empty row lies
    // between the rows of ships, and ships in one row keep at least one cell apart: the
    // three-deckers take columns 0 to 2 and 5 to 7.
    static constexpr int ANCHORS[10][2] = {{0, 0}, {0, 2}, {5, 2}, {0, 4}, {4, 4},
                                           {8, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};

    // Begins at the first anchor, so no ship may be placed yet and the outline must still point
    // right. At most ten ships, the length of ANCHORS.
    void PlaceShipsByKeys(int ships) {
        for (int ship = 0; ship < ships; ++ship) {
            StepOutlineTo(ANCHORS[ship][0], ANCHORS[ship][1]);
            Key(Qt::Key_Return);
        }
    }

    // Ctrl+N with the player first, then the enemy board by Tab.
    void StartGameByKeys() {
        // The answer is set before the key that raises the question.
        Answer(QMessageBox::Yes);
        Key(Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
        ASSERT_TRUE(TabTo(&Enemy()));
        // Drops the question just shown, so that a later TakeShown() returns only what came after
        // the start.
        TakeShown();
    }

    // Fires by keys at every cell that shoot allows, row by row, until the game ends.
    void FireByKeysWhile(const std::function<bool(std::int16_t)>& shoot) {
        // A cell's code is read just before its turn, so a cell that an earlier shot has changed
        // is judged by its new code. Each cell is visited once, and the mode is checked before
        // each, so no key is sent after the end. Cell 23 is column 3 of row 2.
        for (int cell = 0;
             cell < BOARD_SIZE * BOARD_SIZE && Window().Controller().Mode() != GameMode::Over;
             ++cell) {
            const int col = cell % BOARD_SIZE;
            const int row = cell / BOARD_SIZE;
            if (shoot(Enemy().Board().Cell(col, row))) {
                StepFrameTo(col, row);
                Key(Qt::Key_Return);
            }
        }
    }

    // The codes of cells not fired at yet. A hidden deck is among them, so firing with this filter
    // can sink the whole fleet.
    static bool Unshot(std::int16_t code) {
        return code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK;
    }
};

TEST_F(KeyboardTest, TabVisitsTheFourButtonsThenTheBoardsAndShiftTabGoesBack) {
    std::vector<QWidget*> order = {&Button(1), &Button(2), &Button(3),
                                   &Button(4), &Own(),     &Enemy()};
    for (QWidget* expected : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    // The focus is on the enemy board by now, so the first button must have gone dark again.
    EXPECT_FALSE(Button(1).IsLit());
    // Starts at the last but one, index 4, because the focus already rests on the last widget, and
    // ends on the first button.
    for (int i = static_cast<int>(order.size()) - 2; i >= 0; --i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, and not as Key_Tab with Shift.
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(Button(1).IsLit()) << "a focused button lights";
}

TEST_F(KeyboardTest, EnterOrSpaceOnAFocusedButtonSendsItsCommand) {
    ASSERT_TRUE(TabTo(&Button(4)));
    Key(Qt::Key_Space);
    EXPECT_TRUE(Window().AboutDialog().isVisible());
    // The About dialog is open now and may hold the activation; Tab and focusWidget() need the
    // main window to be the active one.
    ASSERT_TRUE(testsupport::Activate(&Window()));
    ASSERT_TRUE(TabTo(&Button(3)));
    // Key_Enter is the key of the numeric keypad; the other tests press Key_Return, the main one.
    Key(Qt::Key_Enter);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Расставьте сначала свои корабли"});
}

TEST_F(KeyboardTest, WholeFleetByKeysWithThePlacingTextFollowingIt) {
    StartPlacingByKeys();
    EXPECT_TRUE(Own().Board().IsOutlineVisible()) << "the outline shows with the focus";
    const QRect strip(340, 307, 140, 20);
    QImage before = Shown(Window()).copy(strip);
    EXPECT_EQ(Window().StatusStripText().toStdString(), "4-палубный, ещё 10, правая — поворот");
    // Entry i is the text after ship i is placed, so it names the next ship: with the four-decker
    // down, a three-decker is next and nine are left. PlacingText() lacks the hint about turning
    // that StatusStripText() adds.
    const char* after[] = {"3-палубный, ещё 9", "3-палубный, ещё 8", "2-палубный, ещё 7",
                           "2-палубный, ещё 6", "2-палубный, ещё 5", "1-палубный, ещё 4",
                           "1-палубный, ещё 3", "1-палубный, ещё 2", "1-палубный, ещё 1",
                           "Флот готов"};
    for (int ship = 0; ship < FLEET_SHIPS; ++ship) {
        StepOutlineTo(ANCHORS[ship][0], ANCHORS[ship][1]);
        Key(Qt::Key_Return);
        EXPECT_EQ(Window().PlacingText().toStdString(), after[ship]) << "ship " << ship;
        // Read without the UpdateWindow() of Shown(), so the strip has to be repainted by the time
        // the key press returns.
        const QImage now = Window().ScreenImage().copy(strip);
        EXPECT_NE(now, before) << "the strip shows the new text, ship " << ship;
        before = now;
    }
    EXPECT_EQ(Window().StatusStripText().toStdString(), "Флот готов");
    EXPECT_TRUE(Own().Board().IsPlaced());
    // The dashes are the cells around the ships. Row 1 has nine of them, columns 0 to 8: the
    // four-decker above borders 0 to 4, the three-deckers below 0 to 3 and 4 to 8.
    EXPECT_EQ(BoardRows(Own().Board()),
              FullRows({"####-", "---------", "###--###-", "----------", "##--##--##", "----------",
                        "#-#-#-#-", "--------"}));
}

TEST_F(KeyboardTest, SpaceAndRTurnTheOutlineAsTheRightButtonDoes) {
    StartPlacingByKeys();
    Key(Qt::Key_Space);
    EXPECT_EQ(Own().Board().ShipDirection(), Direction::Down);
    // With the anchor in column 0, a four-decker pointing left would need columns -3 to 0, so the
    // turn is refused and the direction stays. From column 5 it covers columns 2 to 5, and the
    // same key turns it.
    Key(Qt::Key_R);
    EXPECT_EQ(Own().Board().ShipDirection(), Direction::Down)
        << "pointing left would leave the board";
    StepOutlineTo(5, 0);
    Key(Qt::Key_R);
    EXPECT_EQ(Own().Board().ShipDirection(), Direction::Left);
    Key(Qt::Key_Return);
    EXPECT_EQ(BoardRows(Own().Board()), FullRows({".-####-", ".------"}));
}

TEST_F(KeyboardTest, WholeGameAgainstTheComputerByKeys) {
    StartPlacingByKeys();
    PlaceShipsByKeys(FLEET_SHIPS);
    StartGameByKeys();
    // Either side may win. The loop stops at the first end, so the checks after it must hold for
    // both outcomes.
    FireByKeysWhile(Unshot);
    ExpectOneEndAndAWholeLog();
}

TEST_F(KeyboardTest, SpaceAndEnterFireAtTheFramedCellAsAClickWould) {
    StartPlacingByKeys();
    PlaceShipsByKeys(FLEET_SHIPS);
    StartGameByKeys();
    // Replaces the computer's fleet with a single two-decker at (2, 3) and (3, 3), so the test
    // knows what each shot hits.
    DrawBoard(Enemy().Board(), {"", "", "", "..##"});
    ASSERT_TRUE(TabTo(&Enemy()));
    StepFrameTo(2, 3);
    Key(Qt::Key_Space);
    EXPECT_EQ(BoardRows(Enemy().Board()), FullRows({"", "", "", "..x#"}));
    Key(Qt::Key_Return);
    EXPECT_EQ(Enemy().Board().Shots(), 1) << "a cell shot at is no shot";
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(Enemy().Board().Shots(), 2);
    // Kills counts ships and not decks: two hits on the two-decker make one.
    EXPECT_EQ(Enemy().Board().Kills(), 1);
}

TEST_F(KeyboardTest, AFillsTheRestOfTheFleetAndTheGameStartsAtOnce) {
    StartPlacingByKeys();
    // Places the four-decker and both three-deckers, which leaves seven smaller ships for the
    // fill.
    PlaceShipsByKeys(3);
    const Drawing byHand = BoardRows(Own().Board());
    ASSERT_TRUE(TabTo(&Button(2))) << "A works wherever the focus is";
    Key(Qt::Key_A);
    EXPECT_TRUE(Own().Board().IsPlaced());
    EXPECT_EQ(CountCells(Own().Board(), CELL_DECK), FLEET_DECKS);
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            // Only the decks are compared, since the fill may change any other cell of the
            // drawing.
            if (byHand[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#') {
                EXPECT_EQ(Own().Board().Cell(col, row), CELL_DECK) << "a ship placed by hand moved";
            }
        }
    }
    EXPECT_EQ(Window().PlacingText().toStdString(), "Флот готов");
    Answer(QMessageBox::Yes);
    Key(Qt::Key_N, Qt::ControlModifier);
    // The question alone, without the request to place the ships first, shows that the filled
    // fleet counts as a placed one.
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Вы первым начнете???"});
    EXPECT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
}

TEST_F(KeyboardTest, ADoubleRightClickFillsTheFleetToo) {
    Window().OnMenuCommand(MenuCommand::Ships);
    const QPoint cell(10, 10);
    testsupport::MouseMove(&Own(), cell);
    testsupport::MouseDoubleClick(&Own(), cell, testsupport::MouseButton::Right);
    EXPECT_TRUE(Own().Board().IsPlaced());
    EXPECT_EQ(CountCells(Own().Board(), CELL_DECK), FLEET_DECKS);
}

// The mean green of a picture's pixels.
int MeanGreen(const QImage& image) {
    // Green is the channel to compare because a tint toward red lowers it. The image must not be
    // empty, as its pixel count is the divisor; the mean is cut down to a whole number.
    long sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGreen(image.pixel(x, y));
        }
    }
    return static_cast<int>(sum / (image.width() * image.height()));
}

// A fitting outline looks exactly like a placed ship; a refused one is tinted
// red. The ship pictures cover their cells but for the grid lines.
TEST_F(KeyboardTest, ARefusedOutlineIsDrawnDifferently) {
    StartPlacingByKeys();
    // Four cells of 20 pixels without the grid lines around them: 4 * 20 - 1 = 79 wide and 19
    // high. The three-decker's 59 below comes about the same way.
    const QRect fourDecker(1, 1, 79, 19);
    const QImage fitting = Shown(Own()).copy(fourDecker);
    // Places the four-decker; the outline of the next ship stays at the same anchor, on top of it.
    Key(Qt::Key_Return);
    ASSERT_FALSE(Own().Board().OutlineFits()) << "the three-decker lies on the four-decker";
    const QImage refused = Shown(Own()).copy(1, 1, 59, 19);

    // Two steps, because in row 1 the ship would still touch the four-decker. In row 2 its picture
    // starts at y = 2 * 20 + 1 = 41.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_TRUE(Own().Board().OutlineFits());
    const QImage fittingThree = Shown(Own()).copy(1, 41, 59, 19);
    EXPECT_NE(refused, fittingThree);
    EXPECT_LT(MeanGreen(refused), MeanGreen(fittingThree) - 30) << "tinted toward red";
    // Possible only now that the refused outline has moved off the four-decker.
    EXPECT_EQ(Shown(Own()).copy(fourDecker), fitting) << "the placed ship as its outline was";
}

TEST_F(KeyboardTest, TheAimingFrameShowsOnlyWithTheFocusAndFollowsTheMouse) {
    // Samples the cell's top edge, 10 pixels in and one below the grid line, where the frame is
    // drawn but a neighbouring cell's frame is not.
    const auto frameAt = [this](int col, int row) {
        return Shown(Enemy()).pixel(col * CELL_PIXELS + 10, row * CELL_PIXELS + 1) == AIM_FRAME;
    };
    EXPECT_FALSE(frameAt(0, 0));
    ASSERT_TRUE(TabTo(&Enemy()));
    EXPECT_TRUE(frameAt(0, 0));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_TRUE(frameAt(1, 1));
    EXPECT_FALSE(frameAt(0, 0));
    // The point (65, 85) lies in column 3, row 4, with cells of 20 pixels.
    testsupport::MouseMove(&Enemy(), QPoint(3 * CELL_PIXELS + 5, 4 * CELL_PIXELS + 5));
    EXPECT_TRUE(frameAt(3, 4)) << "a mouse move takes the frame along";
    Key(Qt::Key_Tab);
    EXPECT_FALSE(frameAt(3, 4)) << "gone with the focus";
}

// The faded survivors are grey; every other pixel of a board has colour.
bool ShowsGreyShipAt(platform::Window& board, int col, int row) {
    board.UpdateWindow();
    // The inside of the cell, 19 by 19 pixels, without its grid lines.
    const QImage cell = board.ScreenImage().copy(col * CELL_PIXELS + 1, row * CELL_PIXELS + 1,
                                                 CELL_PIXELS - 1, CELL_PIXELS - 1);
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb p = cell.pixel(x, y);
            // One pixel with unequal channels is enough to say no, so a cell of water or with a
            // mark on it is told from a survivor.
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(KeyboardTest, TheComputersSurvivorsShowAfterALossAndGoAtTheNextGame) {
    // Taken before any game and without the focus on the board; the last check compares the whole
    // board with it.
    const QImage empty = Shown(Enemy());
    StartPlacingByKeys();
    PlaceShipsByKeys(FLEET_SHIPS);
    StartGameByKeys();
    // Skips the decks, so the player never hits and the computer is bound to win with its own
    // fleet untouched.
    FireByKeysWhile([](std::int16_t code) { return code == CELL_WATER || code == CELL_BORDER; });
    ASSERT_EQ(Window().Controller().Mode(), GameMode::Over);
    ASSERT_EQ(Own().Board().Kills(), FLEET_SHIPS) << "the computer won";
    Key(Qt::Key_Backtab, Qt::ShiftModifier); // away from the enemy board and its frame
    int decks = 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const bool deck = Enemy().Board().Cell(col, row) == CELL_DECK;
            decks += deck ? 1 : 0;
            // Checked in both directions: each deck is grey, and no other cell is, whatever marks
            // the shots left there.
            EXPECT_EQ(ShowsGreyShipAt(Enemy(), col, row), deck) << col << "," << row;
        }
    }
    EXPECT_EQ(decks, FLEET_DECKS);

    Answer(QMessageBox::Yes);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
    Key(Qt::Key_Backtab, Qt::ShiftModifier); // the new game gave the enemy board the keys
    // An equal picture also means that the marks of the last game are gone.
    EXPECT_EQ(Shown(Enemy()), empty) << "the new fleet stays hidden";
}

struct DesktopKeyCase {
    // Letters and digits only, hence CtrlN for Ctrl+N, as GoogleTest asks of the names of
    // parameterised tests.
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Asked once, right after the key press, with no waiting: the effect has to be there when the
    // press returns.
    std::function<bool(CKelvoraDlg&)> happened;
};

class DesktopKeyTest : public KeyboardTest, public ::testing::WithParamInterface<DesktopKeyCase> {};

TEST_P(DesktopKeyTest, ActsOnTheWholeWindow) {
    // No ships are being placed here, so the board has the focus but no use for these keys.
    ASSERT_TRUE(TabTo(&Own())) << "keys the focused board leaves reach the window";
    Key(GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(GetParam().happened(Window()));
}

bool Destroyed(CKelvoraDlg& window) {
    return window.IsDestroyed();
}

bool Minimised(CKelvoraDlg& window) {
    // The second half keeps a window that was closed from passing for a minimised one.
    return window.isMinimized() && !window.IsDestroyed();
}

bool Unchanged(CKelvoraDlg& window) {
    // GameMode::Placing is the mode before a game starts, even while the own board is still
    // BoardState::Idle.
    return !window.IsDestroyed() && !window.isMinimized() && !window.AboutDialog().isVisible() &&
           window.Controller().Mode() == GameMode::Placing;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopKeyTest,
    ::testing::Values(DesktopKeyCase{"F1", Qt::Key_F1, Qt::NoModifier,
                                     [](CKelvoraDlg& w) {
                                         return w.RulesDialog().isVisible();
                                     }},
                      DesktopKeyCase{"S", Qt::Key_S, Qt::NoModifier,
                                     [](CKelvoraDlg& w) {
                                         return !w.Sounds().IsOn();
                                     }},
                      DesktopKeyCase{"CtrlN", Qt::Key_N, Qt::ControlModifier,
                                     [](CKelvoraDlg& w) {
                                         // No fleet is placed in this test, so no game may start
                                         // and the board stays idle; the message is checked in
                                         // CtrlNIsOneGameAgainstTheComputer.
                                         return w.OwnField().Board().State() == BoardState::Idle;
                                     }},
                      DesktopKeyCase{"CtrlQ", Qt::Key_Q, Qt::ControlModifier, Destroyed},
                      DesktopKeyCase{"AltF4", Qt::Key_F4, Qt::AltModifier, Destroyed},
                      DesktopKeyCase{"F10", Qt::Key_F10, Qt::NoModifier, Minimised},
                      DesktopKeyCase{"CtrlM", Qt::Key_M, Qt::ControlModifier, Minimised},
                      DesktopKeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, Unchanged},
                      DesktopKeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, Unchanged}),
    CaseName());

TEST_F(KeyboardTest, CtrlNIsOneGameAgainstTheComputer) {
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Расставьте сначала свои корабли"});
    PlaceFleetByHand();
    // No to the question whether the player begins means that the computer does.
    Answer(QMessageBox::No);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Вы первым начнете???"});
    EXPECT_TRUE(Window().Controller().IsComputerFirst());
}

TEST_F(KeyboardTest, TooltipsSayWhatButtonsAndCaptionKeysDo) {
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_FALSE(Button(kind).toolTip().isEmpty()) << kind;
    }
    struct Case {
        QPoint at;
        const char* text;
    };
    const Case cases[] = {{{473, 10}, "Закрыть игру (Ctrl+Q)"},
                          {{448, 10}, "Свернуть (F10)"},
                          {{424, 10}, "Открыть панель: история игры и чемпионы (F2)"},
                          {{400, 10}, "Выключить звук (S)"}};
    for (const Case& c : cases) {
        // Sent straight to the window, so the test does not wait for the hover delay. The event
        // carries the point twice, in the window's coordinates and in the screen's.
        QHelpEvent help(QEvent::ToolTip, c.at, Window().mapToGlobal(c.at));
        QApplication::sendEvent(&Window(), &help);
        EXPECT_EQ(QToolTip::text().toStdString(), c.text);
    }
}

// Every interface below root, depth first.
std::vector<QAccessibleInterface*> Descendants(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // A child goes in before its own descendants, so Find() returns the first match in that
        // order. The root itself is left out.
        all.push_back(child);
        const std::vector<QAccessibleInterface*> below = Descendants(child);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

// Both role and name must match exactly. A miss is recorded as a failure that does not stop the
// test and gives null, so callers check the pointer before using it; Press() does that itself.
QAccessibleInterface* Find(CKelvoraDlg& window, QAccessible::Role role, const char* name) {
    for (QAccessibleInterface* item : Descendants(QAccessible::queryAccessibleInterface(&window))) {
        if (item->role() == role && item->text(QAccessible::Name) == QString::fromUtf8(name)) {
            return item;
        }
    }
    ADD_FAILURE() << "nothing named " << name;
    return nullptr;
}

// Goes through the accessibility action, as a screen reader would, with no mouse or key event. An
// item that does not offer the press action fails the test.
void Press(QAccessibleInterface* item) {
    ASSERT_NE(item, nullptr);
    QAccessibleActionInterface* actions = item->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

std::string CellName(QAccessibleInterface* board, CellPos cell) {
    // The board's children are its cells, row by row: (9, 9) is child 99.
    return board->child(cell.row * BOARD_SIZE + cell.col)->text(QAccessible::Name).toStdString();
}

// "a1" for the top-left cell.
std::string CellLabel(CellPos cell) {
    // The row gives the letter, with i followed by k, and the column gives the number counted from
    // 1, so column 9 of row 9 is k10.
    return std::string(1, "abcdefghik"[cell.row]) + std::to_string(cell.col + 1);
}

TEST_F(KeyboardTest, AScreenReaderFindsTheButtonsAndReadsTheCells) {
    for (const char* name :
         {"корабли", "сеть", "один игрок", "хэлп", "закрыть", "свернуть", "панель"}) {
        EXPECT_NE(Find(Window(), QAccessible::Button, name), nullptr) << name;
    }
    Press(Find(Window(), QAccessible::Button, "корабли"));
    EXPECT_EQ(Own().Board().State(), BoardState::Placing);
    QAccessibleInterface* placing = Find(Window(), QAccessible::Table, "ваше поле");
    ASSERT_NE(placing, nullptr);
    // Child 0 is the cell a1; pressing it places the four-decker there, and the next outline stays
    // over it.
    Press(placing->child(0));
    EXPECT_EQ(CellName(placing, {0, 0}), "a1, корабль, контур не встанет")
        << "the three-decker's outline on the four-decker just placed";
    EXPECT_NE(Find(Window(), QAccessible::StatusBar, "3-палубный, ещё 9, правая — поворот"),
              nullptr);

    PlaceFleetByHand();
    Answer(QMessageBox::Yes);
    Press(Find(Window(), QAccessible::Button, "один игрок"));
    EXPECT_NE(Find(Window(), QAccessible::StatusBar, "Ваш ход"), nullptr);
    EXPECT_NE(Find(Window(), QAccessible::StaticText, "Убито ваших: 0"), nullptr);
    EXPECT_NE(Find(Window(), QAccessible::StaticText, "Убито у противника: 0"), nullptr);

    QAccessibleInterface* own = Find(Window(), QAccessible::Table, "ваше поле");
    QAccessibleInterface* enemy = Find(Window(), QAccessible::Table, "поле противника");
    ASSERT_TRUE(own && enemy);
    ASSERT_EQ(enemy->childCount(), BOARD_SIZE * BOARD_SIZE);
    EXPECT_EQ(CellName(own, {0, 0}), "a1, корабль");
    EXPECT_EQ(CellName(own, {9, 9}), "k10, вода");

    // A hidden deck of a ship of more than one deck (the four-decker is one,
    // lying or upright) and a water cell, fired at by pressing them.
    const auto isDeck = [this](int col, int row) {
        // Only the upper bounds are checked, because the callers look no further than one cell
        // right or down.
        return col < BOARD_SIZE && row < BOARD_SIZE && Enemy().Board().Cell(col, row) == CELL_DECK;
    };
    CellPos deck{-1, -1};
    CellPos water{-1, -1};
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            // A deck with another to its right or below belongs to a longer ship, so a single hit
            // wounds it and does not sink it.
            const bool longShipDeck =
                isDeck(col, row) && (isDeck(col + 1, row) || isDeck(col, row + 1));
            // Keeps the first match; a column of -1 means none has been found yet.
            deck = deck.col < 0 && longShipDeck ? CellPos{col, row} : deck;
            water = water.col < 0 && Enemy().Board().Cell(col, row) == CELL_WATER
                        ? CellPos{col, row}
                        : water;
        }
    }
    ASSERT_GE(deck.col, 0);
    // The name must not give the hidden deck away: it reads like any cell not fired at.
    EXPECT_EQ(CellName(enemy, deck), CellLabel(deck) + ", не обстреляна");
    Press(enemy->child(deck.row * BOARD_SIZE + deck.col));
    EXPECT_EQ(CellName(enemy, deck), CellLabel(deck) + ", ранен");
    Press(enemy->child(water.row * BOARD_SIZE + water.col));
    EXPECT_EQ(CellName(enemy, water), CellLabel(water) + ", промах");
}

} // namespace
