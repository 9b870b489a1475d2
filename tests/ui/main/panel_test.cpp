// The side panel of the main window, driven by mouse clicks on its caption
// button and its switch strip: the window's width, the caption bitmaps, the
// menu buttons' places, the list shown, the heading and the strip's label;
// and the move log that the panel shows.
#include "case_name.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include "resources.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

using testsupport::MouseClick;
using testsupport::MouseMove;
using testsupport::MousePress;
using testsupport::MouseRelease;

// Clicks the main window at offsets from its right edge and compares the outcome with exact
// geometry, resource bitmaps and captured pieces of the window's own picture. PanelTest holds the
// clicks and captures, and two table-driven tests start from a given number of panel toggles.
// MoveLogTest plays games against the computer, aiming by the codes on the enemy board; the log is
// then parsed and checked against both boards, or its scroll position is examined. The click
// helpers run pending events before returning, and Shown finishes painting before a picture is
// read, so the checks see a settled window.
constexpr int NARROW = 483;
// The open panel adds 150 pixels, 483 + 150, which is also the width of the lists it shows.
constexpr int WIDE = 633;
constexpr int HEIGHT = 335;

// The caption button shows what a click would do: the "open" bitmap stands in the narrow window,
// the "close" one in the wide.
constexpr int BITMAP_PANEL_OPEN = 192;
constexpr int BITMAP_CLOSE = 193;
constexpr int BITMAP_MINIMIZE = 194;
constexpr int BITMAP_PANEL_CLOSE = 195;

// Drops the alpha byte, so that pictures with and without an alpha channel compare by colour
// alone.
constexpr QRgb RGB_MASK = 0xFFFFFF;
const QRgb PANEL_RGB = qRgb(67, 197, 224) & RGB_MASK;

// Whether image shows expected with its top left corner at origin.
testing::AssertionResult ShowsAt(const QImage& image, QPoint origin, const QImage& expected) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            if ((image.pixel(at) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK)) {
                return testing::AssertionFailure() << "differs at " << at.x() << "," << at.y();
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ShowsBitmapAt(const QImage& image, QPoint origin, int bitmap) {
    const QImage expected = platform::LoadBitmapResource(bitmap);
    // A bitmap that failed to load has no pixels, and ShowsAt would then compare nothing and
    // succeed; the size check rules that out.
    if (expected.size() != QSize(20, 20)) {
        return testing::AssertionFailure() << "bitmap " << bitmap << " is not 20 x 20";
    }
    // The text is added to a success as well, so that a failing EXPECT_FALSE also names the
    // bitmap.
    return ShowsAt(image, origin, expected) << " from bitmap " << bitmap;
}

class PanelTest : public MainWindowFixture {
protected:
    CKelvoraDlg& Window() { return *m_dialog; }
    void Settle() { QApplication::processEvents(); }

    // What the window shows once every pending paint is done.
    const QImage& Shown() {
        // Pending events may still change the layout, so they run before the repaint. The result
        // refers to the window's own picture: copy what has to outlive the next change.
        Settle();
        Window().UpdateWindow();
        return Window().ScreenImage();
    }

    // The button's bitmap starts at (W - 69, 1) and is 20 pixels square, so this point is near its
    // middle at either width: x is 423 in the narrow window and 573 in the wide one.
    void ClickPanelButton() {
        MouseClick(&Window(), QPoint(Window().width() - 60, 10));
        Settle();
    }
    // Aims at the middle of the strip, (W - 160, 307)-(W - 10, 327). The panel has to be open,
    // since in the narrow window a press there drags the window instead.
    void ClickSwitchStrip() {
        MouseClick(&Window(), QPoint(Window().width() - 85, 317));
        Settle();
    }

    // The order is Network, Single, Help, and PanelStateCase::menuLefts has to list its numbers in
    // the same order.
    std::array<QRect, 3> MenuButtonsOfKinds2To4() {
        return {Window().MenuButton(MenuCommand::Network).geometry(),
                Window().MenuButton(MenuCommand::Single).geometry(),
                Window().MenuButton(MenuCommand::Help).geometry()};
    }

    bool MovesShown() { return Window().MovesBox().isVisible(); }
    // The bests under the table come and go with it.
    bool ChampionsShown() {
        // Until the table is first shown there is no bests box, and a null pointer counts as
        // hidden here.
        const CBestsBox* bests = Window().BestsBox();
        EXPECT_EQ(bests != nullptr && bests->isVisible(), Window().ChampionsList().isVisible());
        return Window().ChampionsList().isVisible();
    }

    // The heading over the list and the label of the strip below it, over
    // the same columns inside the strip's frame; each is text centred on
    // x = W - 85 on the panel colour.
    QImage Heading() { return Shown().copy(Window().width() - 149, 83, 138, 15); }
    // The same size and columns as Heading(), so that equal texts give equal images and the two
    // can be compared directly.
    QImage StripLabel() { return Shown().copy(Window().width() - 149, 310, 138, 15); }
};

// One state of the window, reached from start-up by clicking the panel button toggles times, with
// what it must look like then.
struct PanelStateCase {
    std::string name;
    int toggles;
    int width;
    int panelBitmap;
    std::array<int, 3> menuLefts;
    bool open;
};

class PanelStateTest : public PanelTest, public ::testing::WithParamInterface<PanelStateCase> {};

TEST_P(PanelStateTest, WidthCaptionButtonsMenuButtonsAndLists) {
    const PanelStateCase& c = GetParam();
    // A known place is needed because the check of the window's rectangle below is in absolute
    // coordinates.
    Window().MoveWindow(QRect(100, 80, NARROW, HEIGHT));
    Settle();
    for (int i = 0; i < c.toggles; ++i) {
        ClickPanelButton();
    }
    EXPECT_EQ(Window().IsPanelOpen(), c.open);
    // The left edge stays where it was.
    EXPECT_EQ(Window().GetWindowRect(), QRect(100, 80, c.width, HEIGHT));
    // Caption buttons are placed from the right edge: in the wide window the close, minimize and
    // panel bitmaps start at x = 612, 588 and 564.
    const int w = Window().width();
    const QImage& shown = Shown();
    EXPECT_TRUE(ShowsBitmapAt(shown, QPoint(w - 21, 1), BITMAP_CLOSE));
    EXPECT_TRUE(ShowsBitmapAt(shown, QPoint(w - 45, 1), BITMAP_MINIMIZE));
    EXPECT_TRUE(ShowsBitmapAt(shown, QPoint(w - 69, 1), c.panelBitmap));
    // Looking for the opposite bitmap too proves that the two differ; were they alike, the check
    // above would pass in either state.
    const int otherBitmap = c.open ? BITMAP_PANEL_OPEN : BITMAP_PANEL_CLOSE;
    EXPECT_FALSE(ShowsBitmapAt(shown, QPoint(w - 69, 1), otherBitmap));

    const std::array<QRect, 3> expected = {QRect(c.menuLefts[0], 20, 112, 65),
                                           QRect(c.menuLefts[1], 18, 142, 68),
                                           QRect(c.menuLefts[2], 20, 118, 58)};
    EXPECT_EQ(MenuButtonsOfKinds2To4(), expected);
    EXPECT_EQ(Window().MenuButton(MenuCommand::Ships).geometry(), QRect(0, 0, 103, 88));

    EXPECT_EQ(MovesShown(), c.open);
    EXPECT_FALSE(ChampionsShown());
    // The champions table leaves the foot of the list's place to the bests.
    EXPECT_EQ(Window().MovesBox().geometry(), QRect(NARROW - 10, 100, 150, 200));
    EXPECT_EQ(Window().ChampionsList().geometry(), QRect(NARROW - 10, 100, 150, 142));
}

// The bests are made when the table first shows, at the foot of its place.
TEST_F(PanelTest, TheBestsStandUnderTheChampionsTable) {
    EXPECT_EQ(Window().BestsBox(), nullptr);
    ClickPanelButton();
    ClickSwitchStrip();
    ASSERT_NE(Window().BestsBox(), nullptr);
    // The table ends at 100 + 142 = 242; after a gap of 4 the bests run from 246 to 300, the same
    // foot as the move log's 100 + 200.
    EXPECT_EQ(Window().BestsBox()->geometry(), QRect(NARROW - 10, 246, 150, 54));
    EXPECT_TRUE(ChampionsShown());
    ClickPanelButton();
    EXPECT_FALSE(ChampionsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, PanelStateTest,
    ::testing::Values(
        // Until the first close the buttons stay where the window made them.
        PanelStateCase{"AtStartUp", 0, NARROW, BITMAP_PANEL_OPEN, {105, 220, 365}, false},
        PanelStateCase{"Opened", 1, WIDE, BITMAP_PANEL_CLOSE, {155, 319, 513}, true},
        PanelStateCase{"ClosedAgain", 2, NARROW, BITMAP_PANEL_OPEN, {105, 219, 363}, false},
        PanelStateCase{"OpenedAgain", 3, WIDE, BITMAP_PANEL_CLOSE, {155, 319, 513}, true}),
    CaseName());

TEST_F(PanelTest, OpeningCoversTheOldCaptionButtonsWithTheBackground) {
    // The window's top-left corner shows the plain background.
    const QImage background = Shown().copy(QRect(0, 0, 70, 20));
    ClickPanelButton();
    // The old buttons started at x = 414, 438 and 462, each 20 wide, so the 70 columns from 414
    // cover all three. The sample was taken at another place, which works only because the
    // background is plain.
    EXPECT_TRUE(ShowsAt(Shown(), QPoint(NARROW - 69, 1), background));
}

TEST_F(PanelTest, ClosingLeavesTheSwitchBandInThePanelColour) {
    // The band covers x from 313 to 482 and y from 307 to 330, the strip's place in a window of
    // the narrow width and a little around it.
    const QRect band(NARROW - 170, 307, 170, 24);
    const QPoint inBand(400, 320);
    EXPECT_NE(Shown().pixel(inBand) & RGB_MASK, PANEL_RGB) << "the tiles are another cyan";
    ClickPanelButton();
    ClickPanelButton();
    ASSERT_EQ(Window().width(), NARROW);
    const QImage& shown = Shown();
    // The counter of sunk ships is written at (307, 306), across the band's left edge.
    for (int y = band.top(); y <= band.bottom(); ++y) {
        // Starts 7 pixels inside the band to keep clear of the counter. QRect::right() and
        // bottom() are the last pixels inside, hence the inclusive ends.
        for (int x = 320; x <= band.right(); ++x) {
            ASSERT_EQ(shown.pixel(x, y) & RGB_MASK, PANEL_RGB) << x << "," << y;
        }
    }
}

TEST_F(PanelTest, SwitchingTwiceReturnsToTheMoveLogAndTheStripNamesTheOtherList) {
    ClickPanelButton();
    const QImage labelWithMoves = StripLabel();

    ClickSwitchStrip();
    EXPECT_EQ(Window().PanelShows(), PanelContent::Champions);
    EXPECT_TRUE(ChampionsShown());
    EXPECT_FALSE(MovesShown());
    const QImage headingOfChampions = Heading();
    const QImage labelWithChampions = StripLabel();
    // Without this check, two blank captures would satisfy the comparisons that follow.
    EXPECT_NE(labelWithChampions, labelWithMoves);
    EXPECT_EQ(headingOfChampions, labelWithMoves) << "the label read as the next heading";

    ClickSwitchStrip();
    EXPECT_EQ(Window().PanelShows(), PanelContent::Moves);
    EXPECT_TRUE(MovesShown());
    EXPECT_FALSE(ChampionsShown());
    EXPECT_EQ(StripLabel(), labelWithMoves);
    EXPECT_EQ(Heading(), labelWithChampions);

    // A full repaint keeps naming the list shown.
    Window().Invalidate();
    // Heading() repaints through Shown(), so the invalidated window is drawn anew before the
    // capture.
    EXPECT_EQ(Heading(), labelWithChampions);
    ClickSwitchStrip();
    Window().Invalidate();
    EXPECT_EQ(Heading(), headingOfChampions);
}

TEST_F(PanelTest, ReopeningShowsTheListLastChosen) {
    ClickPanelButton();
    ClickSwitchStrip();
    const QImage heading = Heading();
    const QImage label = StripLabel();
    // Closing hides both lists but must not reset the choice, which the reopened panel is asked
    // for below.
    ClickPanelButton();
    EXPECT_FALSE(ChampionsShown());
    EXPECT_FALSE(MovesShown());

    ClickPanelButton();
    EXPECT_EQ(Window().PanelShows(), PanelContent::Champions);
    EXPECT_TRUE(ChampionsShown());
    EXPECT_FALSE(MovesShown());
    EXPECT_EQ(Heading(), heading);
    EXPECT_EQ(StripLabel(), label);
}

TEST_F(PanelTest, BothListsHaveAOnePixelDarkBorderAroundThePanelColour) {
    ClickPanelButton();
    for (QWidget* list : {static_cast<QWidget*>(&Window().MovesBox()),
                          static_cast<QWidget*>(&Window().ChampionsList())}) {
        // Only the move log is visible now; grab() renders the champions list although it is
        // hidden.
        const QImage image = list->grab().toImage();
        // Points on the left, top and right edges, each paired with its neighbour one pixel
        // inwards. The lists are 150 wide, so 149 is the last column, and y = 100 lies within both
        // heights, 200 and 142.
        for (const auto& [edge, inside] :
             {std::pair{QPoint(0, 100), QPoint(1, 100)}, std::pair{QPoint(75, 0), QPoint(75, 1)},
              std::pair{QPoint(149, 100), QPoint(148, 100)}}) {
            EXPECT_LT(qGray(image.pixel(edge)), 64) << edge.x() << "," << edge.y();
            EXPECT_EQ(image.pixel(inside) & RGB_MASK, PANEL_RGB) << inside.x() << "," << inside.y();
        }
    }
}

// The champions list names its columns in a header over its rows: the names
// under the first, the ratings under the second, right-aligned; the rows
// keep their texts and their number, and the widest rating's heading fits.
TEST_F(PanelTest, TheChampionsListNamesItsColumnsOverItsRows) {
    CChampionsList& list = Window().ChampionsList();
    // Ratings fall by 7 from 100 to 100 - 14 * 7 = 2, so they have three, two and one digits, and
    // the last line reads "Игрок 14 2".
    for (int i = 0; i < 15; ++i) {
        list.AddLine(QStringLiteral("Игрок %1 %2").arg(i).arg(100 - i * 7));
    }
    ClickPanelButton();
    ClickSwitchStrip();
    ASSERT_TRUE(ChampionsShown());
    const QHeaderView& header = list.Header();
    ASSERT_TRUE(header.isVisible());
    EXPECT_EQ(header.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Имя"));
    EXPECT_EQ(header.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Рейтинг"));
    EXPECT_LE(header.geometry().bottom(), list.viewport()->geometry().top()) << "over the rows";
    EXPECT_TRUE(list.rect().contains(header.geometry())) << "inside the list's frame";
    // The rating column ends exactly at the header's right edge, with no unused strip after it.
    EXPECT_EQ(header.sectionViewportPosition(1) + header.sectionSize(1), header.width());
    EXPECT_LE(list.fontMetrics().horizontalAdvance(QStringLiteral("100")), header.sectionSize(1));
    EXPECT_EQ(list.Count(), 15);
    EXPECT_EQ(list.Line(14), QStringLiteral("Игрок 14 2"));

    // The first row's rating is drawn under its heading, its name left of it.
    const QImage shown = list.viewport()->grab().toImage();
    const QRect row = list.visualItemRect(list.item(0));
    // Whether any pixel of the first row differs from the panel colour in the columns from left up
    // to, but not including, right. Row and picture are both in viewport coordinates.
    const auto inked = [&](int left, int right) {
        for (int x = left; x < right; ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                if ((shown.pixel(x, y) & RGB_MASK) != PANEL_RGB) {
                    return true;
                }
            }
        }
        return false;
    };
    const int ratingLeft = header.sectionViewportPosition(1);
    // Only the left half of the name column is searched, so a rating that spilled over the
    // column's edge would not pass for the name.
    EXPECT_TRUE(inked(0, ratingLeft / 2)) << "the name";
    EXPECT_TRUE(inked(ratingLeft, header.width())) << "the rating";
}

// A press at the strip's place and what it must do: move the window with the pointer (drags), or
// switch the list and leave the window where it is.
struct StripPressCase {
    std::string name;
    int toggles;
    QPoint press; // in the strip (W - 160, 307)-(W - 10, 327)
    bool drags;
};

class StripPressTest : public PanelTest, public ::testing::WithParamInterface<StripPressCase> {};

TEST_P(StripPressTest, SwitchesOnlyInTheWideWindowAndDragsOtherwise) {
    const StripPressCase& c = GetParam();
    for (int i = 0; i < c.toggles; ++i) {
        ClickPanelButton();
    }
    const bool wasOpen = Window().IsPanelOpen();
    Window().MoveWindow(QRect(100, 100, Window().width(), HEIGHT));
    Settle();
    const QPoint delta(30, 20);
    // The pointer's place on the screen after the move. It is kept in screen coordinates because
    // the window itself may move under the pointer.
    const QPoint pointer = QPoint(100, 100) + c.press + delta;
    MousePress(&Window(), c.press);
    MouseMove(&Window(), c.press + delta);
    Settle();
    // Turns the screen place back into window coordinates. Narrow: the window has moved to (130,
    // 120), so (530, 437) becomes (400, 317) again. Wide: it stayed at (100, 100), so (678, 437)
    // becomes (578, 337), below the strip; the switch must happen even so.
    MouseRelease(&Window(), pointer - Window().GetWindowRect().topLeft());
    Settle();

    const QPoint expectedPlace = c.drags ? QPoint(130, 120) : QPoint(100, 100);
    EXPECT_EQ(Window().GetWindowRect().topLeft(), expectedPlace);
    EXPECT_EQ(Window().PanelShows(), c.drags ? PanelContent::Moves : PanelContent::Champions);
    EXPECT_EQ(Window().IsPanelOpen(), wasOpen);
    // In the narrow window the table stays hidden, so this holds for both cases: shown exactly
    // when the press switched.
    EXPECT_EQ(ChampionsShown(), !c.drags);
}

INSTANTIATE_TEST_SUITE_P(Widths, StripPressTest,
                         ::testing::Values(StripPressCase{"Narrow", 0, QPoint(400, 317), true},
                                           StripPressCase{"Wide", 1, QPoint(548, 317), false}),
                         CaseName());

// A line of the move log taken apart.
struct LoggedShot {
    std::string shooter;
    int col;
    int row;
    std::string outcome;
};

// Reads one log line, or returns nothing when its form differs in any way. The letter is the row
// and the number the column counted from 1: "ВЫ:[c5] - ранил" gives row 2, column 4.
std::optional<LoggedShot> ParseMoveLine(const std::string& line) {
    static const QRegularExpression pattern(
        QStringLiteral("^(ВЫ|КОМП):\\[([a-ik])(\\d+)\\] - (промах|ранил|убил)$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(line));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The letters skip j, so the row is looked up in the string rather than computed from the
    // character: k is row 9, not 10.
    const int row = static_cast<int>(QStringLiteral("abcdefghik").indexOf(match.captured(2)));
    return LoggedShot{match.captured(1).toStdString(), match.captured(3).toInt() - 1, row,
                      match.captured(4).toStdString()};
}

class MoveLogTest : public PanelTest {
protected:
    // Starts a game against the computer; firstAnswer answers "Вы первым начнете???".
    void StartGame(QMessageBox::StandardButton firstAnswer) {
        PlaceFleetByHand();
        Answer(firstAnswer);
        Window().OnMenuCommand(MenuCommand::Single);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
    }

    // Shoots, row by row, at most `most` enemy cells whose code aimAt
    // accepts, while the game lasts; the cells shot, as (column, row), in order.
    std::vector<std::pair<int, int>> ShootWhere(bool (*aimAt)(std::int16_t),
                                                int most = BOARD_SIZE * BOARD_SIZE) {
        CField& enemy = Window().EnemyField();
        std::vector<std::pair<int, int>> shots;
        for (int cell = 0;
             cell < BOARD_SIZE * BOARD_SIZE && static_cast<int>(shots.size()) < most &&
             Window().Controller().Mode() != GameMode::Over;
             ++cell) {
            const int col = cell % BOARD_SIZE;
            const int row = cell / BOARD_SIZE;
            // The code is read just before the shot, so cells that earlier shots have changed,
            // such as those around a sunk ship, are judged by their present state. It is a single
            // pass: a cell once passed over is not tried again.
            if (aimAt(enemy.Board().Cell(col, row))) {
                enemy.Board().OnLeftButton({col, row});
                // Recorded without asking whether the board took the shot; a refused one shows up
                // when the list is compared with the log.
                shots.emplace_back(col, row);
            }
        }
        return shots;
    }

    // CELL_BORDER counts as water, so IsWater and IsDeck together make up IsUnshot.
    static bool IsWater(std::int16_t code) { return code == CELL_WATER || code == CELL_BORDER; }
    static bool IsDeck(std::int16_t code) { return code == CELL_DECK; }
    static bool IsUnshot(std::int16_t code) { return IsWater(code) || IsDeck(code); }
};

struct FirstShooterCase {
    std::string name;
    QMessageBox::StandardButton answer; // to "Вы первым начнете???"
};

class WholeGameLogTest : public MoveLogTest,
                         public ::testing::WithParamInterface<FirstShooterCase> {};

TEST_P(WholeGameLogTest, EveryShotOfEitherSideIsLoggedInTurnOrder) {
    StartGame(GetParam().answer);
    const std::vector<std::pair<int, int>> playerShots = ShootWhere(IsUnshot);
    ASSERT_EQ(Window().Controller().Mode(), GameMode::Over);
    const CBoard& own = Window().OwnField().Board();
    const CBoard& enemy = Window().EnemyField().Board();

    std::vector<std::pair<int, int>> loggedPlayerShots;
    std::set<std::pair<int, int>> computerCells;
    int computerLines = 0;
    std::map<std::string, int> kills;
    bool playersTurn = GetParam().answer == QMessageBox::Yes;
    for (const std::string& line : MoveLines()) {
        const std::optional<LoggedShot> shot = ParseMoveLine(line);
        ASSERT_TRUE(shot.has_value()) << line;
        const bool byPlayer = shot->shooter == "ВЫ";
        EXPECT_EQ(byPlayer, playersTurn) << "out of turn: " << line;
        const CBoard& target = byPlayer ? enemy : own;
        // The boards are read after the game, so a cell shows its final code: a miss may have
        // become the border of a ship sunk later, and a hit part of a sunk ship. That is why two
        // codes are accepted for each outcome.
        const std::int16_t cell = target.Cell(shot->col, shot->row);
        if (shot->outcome == "промах") {
            EXPECT_TRUE(cell == CELL_MISS || cell == CELL_SUNK_BORDER) << line << " " << cell;
            // Only a miss passes the turn; after a hit or a kill the same side must appear on the
            // next line.
            playersTurn = !playersTurn;
        } else {
            EXPECT_TRUE(cell == CELL_HIT || cell == CELL_SUNK) << line << " " << cell;
        }
        kills[shot->shooter] += shot->outcome == "убил" ? 1 : 0;
        if (byPlayer) {
            loggedPlayerShots.emplace_back(shot->col, shot->row);
        } else {
            ++computerLines;
            // insert() reports false for a cell already in the set, which means that the computer
            // fired at it twice.
            EXPECT_TRUE(computerCells.insert({shot->col, shot->row}).second) << "again: " << line;
        }
    }
    EXPECT_EQ(loggedPlayerShots, playerShots);
    // A board counts what it receives, so the computer's shots and kills are found on the player's
    // own board and the player's kills on the enemy's.
    EXPECT_EQ(computerLines, own.Shots());
    EXPECT_EQ(kills["ВЫ"], enemy.Kills());
    EXPECT_EQ(kills["КОМП"], own.Kills());
}

INSTANTIATE_TEST_SUITE_P(WhoBegins, WholeGameLogTest,
                         ::testing::Values(FirstShooterCase{"PlayerFirst", QMessageBox::Yes},
                                           FirstShooterCase{"ComputerFirst", QMessageBox::No}),
                         CaseName());

enum class Ending { Won, Lost };

struct ClearingCase {
    std::string name;
    Ending ending;
    MenuCommand command;
};

class FinishedLogTest : public MoveLogTest, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(FinishedLogTest, StaysUntilTheNextPlacementComputerGameOrNetworkCommand) {
    StartGame(QMessageBox::Yes);
    if (GetParam().ending == Ending::Won) {
        ShootWhere(IsWater, 1); // one miss, so that the computer fires too
        // Hits keep the turn, so aiming only at decks lets the player finish without another reply
        // from the computer.
        ShootWhere(IsDeck);
    } else {
        // Shooting only at water sinks nothing and hands over the turn with each miss, until the
        // computer has won.
        ShootWhere(IsWater);
    }
    ASSERT_EQ(Window().Controller().Mode(), GameMode::Over);
    const std::string end = TakeShown().back();
    const std::string expectedEnd =
        GetParam().ending == Ending::Won ? "Поздаравляю. Ты выйграл." : "К сожалению ты проиграл.";
    // rfind() limited to position 0 can match only at the beginning, so this is a prefix test and
    // the message may go on after it.
    ASSERT_EQ(end.rfind(expectedEnd, 0), 0u) << end;
    const std::vector<std::string> finished = MoveLines();
    // The log holds the shots of both sides, so it is known not to be empty before the command
    // that has to clear it.
    ASSERT_EQ(static_cast<int>(finished.size()),
              Window().EnemyField().Board().Shots() + Window().OwnField().Board().Shots());

    // Looking at the panel, the help and the name dialog changes nothing.
    ClickPanelButton();
    // Two switches return to the move log, which the check of MovesShown() below relies on.
    ClickSwitchStrip();
    ClickSwitchStrip();
    Window().OnMenuCommand(MenuCommand::Help);
    if (GetParam().ending == Ending::Won) {
        ASSERT_TRUE(Window().SaveDialog().isVisible());
        Window().SaveDialog().Edit(CSaveDialog::ID_NAME_EDIT)->setText(QStringLiteral("Иван"));
        Window().SaveDialog().Button(platform::IDOK)->click();
        ASSERT_EQ(Window().ChampionsList().Count(), 1);
    }
    // Closes and reopens the panel, which must neither clear the log nor change the list shown.
    ClickPanelButton();
    ClickPanelButton();
    EXPECT_EQ(MoveLines(), finished);
    EXPECT_TRUE(MovesShown());

    Window().OnMenuCommand(GetParam().command);
    EXPECT_TRUE(MoveLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EndsAndCommands, FinishedLogTest,
    ::testing::Values(ClearingCase{"WonThenShips", Ending::Won, MenuCommand::Ships},
                      ClearingCase{"WonThenSingle", Ending::Won, MenuCommand::Single},
                      ClearingCase{"WonThenNetwork", Ending::Won, MenuCommand::Network},
                      ClearingCase{"LostThenShips", Ending::Lost, MenuCommand::Ships},
                      ClearingCase{"LostThenSingle", Ending::Lost, MenuCommand::Single},
                      ClearingCase{"LostThenNetwork", Ending::Lost, MenuCommand::Network}),
    CaseName());

// Whether the log shows its newest line whole, at the bottom of a view
// that holds as many of the lines before it as fit, and never runs sideways.
testing::AssertionResult ShowsTheNewestLines(CMovesBox& log) {
    QApplication::processEvents();
    if (log.horizontalScrollBar()->maximum() != 0) {
        return testing::AssertionFailure()
               << "the lines run sideways by " << log.horizontalScrollBar()->maximum() << " px";
    }
    // The log needs at least one line here, as n - 1 is the row looked up; callers make sure of
    // that.
    const int n = log.Count();
    const QRect view = log.viewport()->rect();
    const QRect newest = log.visualItemRect(log.item(n - 1));
    if (newest.top() < view.top() || newest.bottom() > view.bottom()) {
        return testing::AssertionFailure()
               << "line " << n << " of " << n << " lies at " << newest.top() << ".."
               << newest.bottom() << " of a view " << view.height() << " px high";
    }
    // Taking all lines to be as high as the newest: with lines of 16 px and a view of 190 px, 12
    // lines (192 px) no longer fit. The newest may then leave up to 15 px free below it; 16 px
    // would hold another line, so the log would be scrolled too far.
    const bool longerThanTheView = n * newest.height() > view.height();
    if (longerThanTheView && view.bottom() - newest.bottom() >= newest.height()) {
        return testing::AssertionFailure() << "room for another line below the newest of " << n;
    }
    return testing::AssertionSuccess();
}

TEST_F(MoveLogTest, TheNewestMoveIsInViewAfterEveryMove) {
    // The panel is opened before the game, so the log has to scroll while it is visible; the next
    // test fills it while hidden.
    ClickPanelButton();
    StartGame(QMessageBox::Yes);
    TakeShown();
    CMovesBox& log = Window().MovesBox();
    FireToTheEnd([&](int) {
        // Before the first logged move there is no newest line to look for.
        if (log.Count() > 0) {
            ASSERT_TRUE(ShowsTheNewestLines(log));
        }
    });
    ExpectOneEndAndAWholeLog();
    // Guards the checks above: a log that fitted into the view would pass them without ever
    // scrolling.
    ASSERT_GT(log.Count() * log.visualItemRect(log.item(0)).height(), 3 * log.height())
        << "a whole game takes a few views";
}

TEST_F(MoveLogTest, APanelOpenedAfterAWholeGameShowsItsLastMoves) {
    StartGame(QMessageBox::Yes);
    TakeShown();
    FireToTheEnd();
    ExpectOneEndAndAWholeLog();
    // The list is first shown here with all its lines already in it, so being at the end cannot
    // come from a move added while it was visible.
    ClickPanelButton();
    EXPECT_TRUE(ShowsTheNewestLines(Window().MovesBox()));
}

} // namespace
