// The board window on screen: what a board and the label strips draw, and how
// the mouse reaches placement and the aiming cursor. Boards are drawn as text
// (boardtext.h); pixels are read from what the window shows.
#include "boardtext.h"
#include "field.h"
#include "labelstrip.h"
#include "mouse.h"
#include "recorder.h"
#include "resources.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int ID_BITMAP_HIT = 191;
// qRgb gives full opacity, as does pixel() on an RGB32 image, so these colours compare with whole
// pixel values.
const QRgb BLACK = qRgb(0, 0, 0);
const QRgb MISS_RED = qRgb(255, 0, 0);
const QRgb RING_FILL = qRgb(22, 60, 84);

// A background that differs at every pixel, so that a copy from the wrong
// place shows.
QImage PatternBackground() {
    // 200 pixels a side cover the board of ten cells by ten, 20 pixels each. Both coordinates stay
    // below 256 and fit a colour channel: the pixel at (25, 33) is (25, 33, 90), so a wrong colour
    // tells where it was copied from.
    QImage pattern(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x) {
            pattern.setPixel(x, y, qRgb(x, y, 90));
        }
    }
    return pattern;
}

// The colour of the hit picture's top-left pixel counts as its background; a pixel of another
// colour belongs to the burst. The mask leaves alpha out of the comparison. x and y must lie
// inside the picture, so callers pass positions within a cell.
bool IsBurst(const QImage& hit, int x, int y) {
    return (hit.pixel(x, y) & RGB_MASK) != (hit.pixel(0, 0) & RGB_MASK);
}

// The cell block shows ship picture id copied one pixel in from its top-left
// corner; with underBursts, pixels where a hit burst lies over a cell are not
// compared.
::testing::AssertionResult ShowsPicture(const QImage& screen, QRect cells, int id,
                                        bool underBursts = false) {
    const QImage picture = platform::LoadBitmapResource(id);
    const QImage hit = platform::LoadBitmapResource(ID_BITMAP_HIT);
    // The first row and column of a cell are grid line, hence the 1. Cells (2, 3, 4, 1) give an
    // area from (41, 61) of 79 by 19 pixels, and the picture must be 80 by 20. Its last row and
    // column would fall on the next grid lines and are not compared.
    const QRect area(cells.x() * CELL_PIXELS + 1, cells.y() * CELL_PIXELS + 1,
                     cells.width() * CELL_PIXELS - 1, cells.height() * CELL_PIXELS - 1);
    if (picture.size() != area.size() + QSize(1, 1)) {
        return ::testing::AssertionFailure() << "picture " << id << " has the wrong size";
    }
    // QRect's bottom() and right() are the last pixels inside, so the loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (underBursts && IsBurst(hit, x % CELL_PIXELS, y % CELL_PIXELS)) {
                continue;
            }
            const QRgb expected = picture.pixel(x - area.left(), y - area.top());
            if (screen.pixel(x, y) != expected) {
                return ::testing::AssertionFailure()
                       << "picture " << id << " differs at (" << x << ", " << y << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The cell looks the same in both images.
::testing::AssertionResult SameCell(const QImage& a, const QImage& b, int col, int row) {
    // Takes in the cell's top and left grid lines, so a damaged line counts as a difference too.
    const QRect cell(col * CELL_PIXELS, row * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS);
    if (a.copy(cell) != b.copy(cell)) {
        return ::testing::AssertionFailure() << "cell (" << col << ", " << row << ") differs";
    }
    return ::testing::AssertionSuccess();
}

// Whether any pixel of the band of the strip has been drawn on.
bool HasInk(const QImage& strip, const QRect& band) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            // Only alpha is looked at, so this works for a strip, whose untouched pixels are
            // transparent; on an opaque image each pixel would count as ink.
            if (qAlpha(strip.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

// A shown top-level window with one board window in it. A playing board takes
// the pattern as its background and reports its events to a recorder.
class FieldTest : public ::testing::Test {
protected:
    // A board for BoardMode::OwnBoard and BoardMode::EnemyBoard, a label strip else.
    void Make(BoardMode mode, QSize size = QSize(200, 200)) {
        // The children go before their host: a Qt parent deletes the children it still has, and
        // these are also owned by unique pointers. Clearing both also lets a test call Make again
        // with another mode.
        m_field.reset();
        m_strip.reset();
        // The host is 40 pixels larger each way and the child sits at (20, 20), which leaves a
        // margin of 20 pixels all round. The mouse position (5, 5) below lies in that margin.
        m_host = std::make_unique<platform::Window>(nullptr,
                                                    QRect(QPoint(100, 100), size + QSize(40, 40)));
        const QRect rect(QPoint(20, 20), size);
        if (mode == BoardMode::OwnBoard || mode == BoardMode::EnemyBoard) {
            m_field = std::make_unique<CField>(m_host.get(), rect, mode);
            // A copy, because Surface is given a pointer to an image it may change and
            // m_background is const.
            QImage background = m_background;
            platform::Surface source(&background);
            m_field->Attach(&m_events, source);
        } else {
            m_strip = std::make_unique<CLabelStrip>(m_host.get(), rect, mode);
        }
        m_host->ShowWindow(true);
        // Off the board, so that the first move onto it is an entry.
        testsupport::MouseMove(m_host.get(), QPoint(5, 5));
    }

    platform::Window& FieldWindow() {
        // Make leaves exactly one of the two set. Before Make both are null, so it has to be
        // called first.
        return m_field ? static_cast<platform::Window&>(*m_field) : *m_strip;
    }

    // Repaints the whole window now and returns what it shows.
    QImage Paint() {
        FieldWindow().Invalidate();
        FieldWindow().UpdateWindow();
        return FieldWindow().ScreenImage();
    }

    // Puts the drawing on the board first, then repaints everything. It needs a board window, not
    // a strip.
    QImage Paint(const Drawing& drawing) {
        DrawBoard(m_field->Board(), drawing);
        return Paint();
    }

    // What the board shows after the pending repaints.
    QImage Shown() {
        // Unlike Paint, this invalidates nothing itself, so a change shows only if the board
        // marked the right area for repainting. That makes it the check for mouse moves and
        // partial repaints.
        FieldWindow().UpdateWindow();
        return m_field->ScreenImage();
    }

    // Board and background share their origin, so a board pixel without a mark equals the
    // background pixel at the same place.
    QRgb Background(int x, int y) const { return m_background.pixel(x, y); }

    const QImage m_background = PatternBackground();
    const QImage m_hit = platform::LoadBitmapResource(ID_BITMAP_HIT);
    BoardRecorder m_events;
    // Declared before the windows inside it, so that it is destroyed after them.
    std::unique_ptr<platform::Window> m_host;
    std::unique_ptr<CField> m_field;
    std::unique_ptr<CLabelStrip> m_strip;
};

TEST_F(FieldTest, ShipsAreDrawnWithThePictureOfTheirLengthAndDirection) {
    struct Case {
        Drawing board;
        QRect cells;
        int picture;
    };
    // A string's index is the row and a character's index the column; rows and ends left out are
    // empty. "...#" as the third string is thus the deck at column 3, row 2. Longer ships have
    // separate pictures for lying and standing, such as 135 and 130 for two decks; the single deck
    // has one.
    const std::vector<Case> cases = {
        {{"", "", "...#"}, QRect(3, 2, 1, 1), 129},
        {{"", "", "", "", "", ".##"}, QRect(1, 5, 2, 1), 135},
        {{"", "", "", "", "", "", "", "", "#", "#"}, QRect(0, 8, 1, 2), 130},
        {{"", "", "", "", "", ".###"}, QRect(1, 5, 3, 1), 136},
        {{"", "", "", "", "", "", "", ".........#", ".........#", ".........#"},
         QRect(9, 7, 1, 3),
         131},
        {{"", "", "", "", "", "", "", "", "", "......####"}, QRect(6, 9, 4, 1), 184},
        {{"", "", "", "........#.", "........#.", "........#.", "........#."},
         QRect(8, 3, 1, 4),
         183},
    };
    Make(BoardMode::OwnBoard);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_TRUE(ShowsPicture(Paint(c.board), c.cells, c.picture));
    }
}

// Every ship as placed wears the same hull, one that an outline refused (blended
// toward red) does not: its pixels off the background are no redder than blue,
// at each scale. A pink four-decker read as an outline that cannot stand.
TEST(ShipPicturesTest, APlacedShipOfEveryLengthLooksPlaced) {
    for (const int scale : {1, 2, 3}) {
        for (const int picture : {129, 135, 130, 136, 131, 184, 183}) {
            const QImage ship = platform::LoadBitmapResource(picture, scale);
            ASSERT_FALSE(ship.isNull()) << picture;
            // The corner pixel is taken as the background colour, and pixels that match it stay
            // out of both sums.
            const QRgb background = ship.pixel(0, 0);
            long red = 0;
            long blue = 0;
            for (int y = 0; y < ship.height(); ++y) {
                for (int x = 0; x < ship.width(); ++x) {
                    if (ship.pixel(x, y) != background) {
                        red += qRed(ship.pixel(x, y));
                        blue += qBlue(ship.pixel(x, y));
                    }
                }
            }
            // The sums over the whole ship are compared, so single pixels may be redder than blue
            // as long as the hull as a whole is not.
            EXPECT_LE(red, blue) << "picture " << picture << " at " << scale << "x";
        }
    }
}

// The scan finds each ship once, at its top or left deck, however its
// neighbours lie.
TEST_F(FieldTest, EveryShipOfAFleetIsDrawnWhole) {
    Make(BoardMode::OwnBoard);
    // Ten ships: one of four decks, two of three, three of two and four of one. Standing ships
    // continue over several strings: column 9 of rows 3 to 5 is one ship, whose rows also hold
    // decks of others.
    const QImage screen =
        Paint({"####..#.##", "", "###", ".....#...#", "#.##.#...#", ".........#", "", "#......#"});
    struct Ship {
        QRect cells;
        int picture;
    };
    const Ship fleet[] = {
        {QRect(0, 0, 4, 1), 184}, {QRect(0, 2, 3, 1), 136}, {QRect(9, 3, 1, 3), 131},
        {QRect(8, 0, 2, 1), 135}, {QRect(5, 3, 1, 2), 130}, {QRect(2, 4, 2, 1), 135},
        {QRect(6, 0, 1, 1), 129}, {QRect(0, 4, 1, 1), 129}, {QRect(0, 7, 1, 1), 129},
        {QRect(7, 7, 1, 1), 129},
    };
    for (const Ship& ship : fleet) {
        EXPECT_TRUE(ShowsPicture(screen, ship.cells, ship.picture));
    }
}

TEST_F(FieldTest, EmptyBoardShowsTheBackgroundWithGridLinesOnTopAndLeftOfEachCell) {
    Make(BoardMode::OwnBoard);
    const QImage screen = Paint({});
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            SCOPED_TRACE(testing::Message() << "cell " << col << ", " << row);
            const int x = col * CELL_PIXELS;
            const int y = row * CELL_PIXELS;
            // Sampled in the middle of the cell's edges, first the left line and then the top one.
            EXPECT_EQ(screen.pixel(x, y + 10), BLACK);
            EXPECT_EQ(screen.pixel(x + 10, y), BLACK);
            EXPECT_EQ(screen.pixel(x + 10, y + 10), Background(x + 10, y + 10));
            // The last pixel of the cell is still background, so a cell has no line of its own at
            // the right or bottom; the next line belongs to the neighbour that starts 20 pixels
            // on.
            EXPECT_EQ(screen.pixel(x + 19, y + 19), Background(x + 19, y + 19));
        }
    }
}

// Whatever part is repainted, the board ends up as a whole repaint draws it:
// the background comes from the same place and the grid runs through the part.
TEST_F(FieldTest, RepaintingAPartLooksLikeRepaintingTheWhole) {
    Make(BoardMode::OwnBoard);
    const QImage whole = Paint({"##o", "~~~..x", "XX~..#", "~~~"});
    // The parts start and end inside cells, take a single corner pixel, reach the board's last
    // pixel, and straddle the grid lines at x = 40 and y = 60.
    const QRect parts[] = {QRect(25, 33, 50, 41), QRect(0, 0, 1, 1), QRect(190, 185, 10, 15),
                           QRect(39, 0, 2, 200), QRect(0, 59, 200, 3)};
    for (const QRect& part : parts) {
        SCOPED_TRACE(testing::Message()
                     << part.x() << "," << part.y() << " " << part.width() << "x" << part.height());
        // Only this part is marked, while the rest of the window keeps what it showed, so a wrong
        // offset or a broken grid line makes the image differ from the whole one.
        FieldWindow().InvalidateRect(part);
        EXPECT_TRUE(Shown() == whole);
    }
}

// The burst covers only its own pixels; the rest of the cell shows what lies
// beneath: the ship picture on the own board, the background on the enemy's.
TEST_F(FieldTest, HitMarkLeavesTheCellVisibleAroundTheBurst) {
    struct Case {
        const char* what;
        BoardMode mode;
        Drawing before;
        Drawing after;
        int col;
        int row;
    };
    // The same drawings serve both modes. On the enemy board the intact decks are hidden, so
    // before shows plain water where the own board shows the ship.
    const Case cases[] = {
        {"over a deck", BoardMode::OwnBoard, {"", "..##"}, {"", "..x#"}, 2, 1},
        {"over water", BoardMode::EnemyBoard, {"", "..##"}, {"", "..x#"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.mode);
        const QImage before = Paint(c.before);
        const QImage after = Paint(c.after);
        int burstPixels = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                // For column 2, row 1 these are the pixels 40 to 59 across and 20 to 39 down.
                const bool inCell = x / CELL_PIXELS == c.col && y / CELL_PIXELS == c.row;
                if (inCell && IsBurst(m_hit, x % CELL_PIXELS, y % CELL_PIXELS)) {
                    ++burstPixels;
                    // ASSERT ends the test at the first wrong pixel; EXPECT could report up to
                    // 40,000.
                    ASSERT_EQ(after.pixel(x, y), m_hit.pixel(x % CELL_PIXELS, y % CELL_PIXELS))
                        << x << ", " << y;
                } else {
                    // Takes in the rest of the board as well, so a hit that disturbed another cell
                    // would fail here.
                    ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
                }
            }
        }
        // If the burst picture had no pixel apart from its background, the loop would only compare
        // before with after, and the test would pass without checking a burst.
        EXPECT_GT(burstPixels, 0);
    }
}

TEST_F(FieldTest, EnemyBoardShowsOnlySunkShipsAndTheMarks) {
    Make(BoardMode::EnemyBoard);
    const QImage water = Paint({});
    // Row 0 holds a sunk ship, its ring and an intact deck at column 4. Row 2 holds a hit at
    // column 6 with two intact decks beside it, and row 3 a miss.
    const QImage screen = Paint({"XX~.#.....", "~~~.......", "......x##.", "o........."});
    // Bursts lie over the decks of a sunk ship, so their pixels are left out and the ship is
    // compared around them.
    EXPECT_TRUE(ShowsPicture(screen, QRect(0, 0, 2, 1), 135, true));
    EXPECT_TRUE(SameCell(screen, water, 4, 0)) << "an intact deck stays hidden";
    EXPECT_TRUE(SameCell(screen, water, 7, 2)) << "the intact decks of a wounded ship stay hidden";
    EXPECT_TRUE(SameCell(screen, water, 8, 2));
    EXPECT_FALSE(SameCell(screen, water, 6, 2)) << "the hit shows";
    // Pixel (10, 70) is the middle of column 0, row 3, where the arms of the miss's cross meet.
    EXPECT_EQ(screen.pixel(10, 70), MISS_RED);
}

TEST_F(FieldTest, MissesAreCrossedAndTheRingOfASunkShipIsFilled) {
    struct Case {
        const char* what;
        QPoint inCell;
        QRgb missCell;
        QRgb ringCell; // 0: the background
    };
    // Offsets within a 20-pixel cell: the falling diagonal has x equal to y, and on the rising one
    // they add up to 20, as 5 and 15 do. At (5, 10) a miss shows the background while a ring cell
    // is filled, which separates the two marks.
    const Case cases[] = {
        {"centre", {10, 10}, MISS_RED, RING_FILL},
        {"on the falling diagonal", {4, 4}, MISS_RED, RING_FILL},
        {"on the rising diagonal", {5, 15}, MISS_RED, RING_FILL},
        {"off the cross", {5, 10}, 0, RING_FILL},
        {"the far corner", {19, 19}, MISS_RED, RING_FILL},
        {"the left grid line", {0, 10}, BLACK, BLACK},
    };
    Make(BoardMode::OwnBoard);
    const QImage screen = Paint({"", ".o.", "", "......~"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The miss is at column 1, row 1, so its cell starts at (20, 20); the ring cell at column
        // 6, row 3 starts at (120, 60).
        const QPoint miss = QPoint(20, 20) + c.inCell;
        const QPoint ring = QPoint(120, 60) + c.inCell;
        EXPECT_EQ(screen.pixel(miss), c.missCell ? c.missCell : Background(miss.x(), miss.y()));
        EXPECT_EQ(screen.pixel(ring), c.ringCell ? c.ringCell : Background(ring.x(), ring.y()));
    }
}

TEST_F(FieldTest, AMissThatFallsInsideTheRingOfASunkShipShowsFilled) {
    Make(BoardMode::OwnBoard);
    DrawBoard(m_field->Board(), {"##"});
    // The order matters: this shot lands beside the ship while it is still afloat and so is a
    // plain miss. The two hits that follow sink the ship, and the missed cell becomes part of its
    // ring.
    m_field->Board().ResolveShot(2, 0);
    m_field->Board().ResolveShot(0, 0);
    m_field->Board().ResolveShot(1, 0);
    const QImage screen = Paint();
    EXPECT_EQ(screen.pixel(50, 10), RING_FILL);
    // Offset (5, 5) in the cell at column 2, on the diagonal where a miss still drawn as a cross
    // would be red.
    EXPECT_EQ(screen.pixel(45, 5), RING_FILL);
}

// The pixels drawn on in the band, as a mask.
QImage InkMask(const QImage& image, const QRect& band, bool (*isInk)(QRgb)) {
    // One bit per pixel reduces two images to the shapes drawn on them, so they compare although
    // their inks and backgrounds differ. The image starts uninitialised, so the loops write the
    // zeros too. The band must lie inside the image.
    QImage mask(band.size(), QImage::Format_Mono);
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            mask.setPixel(x, y, isInk(image.pixel(band.x() + x, band.y() + y)) ? 1 : 0);
        }
    }
    return mask;
}

TEST_F(FieldTest, RowStripLabelsTenRowsFromAToKAndNoMore) {
    // 260 pixels make 13 bands of 20, three more than there are rows, so a label drawn past the
    // tenth would show.
    Make(BoardMode::RowLabels, QSize(15, 260));
    const QImage strip = Paint();
    std::set<QByteArray> glyphs;
    for (int band = 0; band < 13; ++band) {
        SCOPED_TRACE(band);
        const QRect rect(0, band * CELL_PIXELS, 15, CELL_PIXELS);
        EXPECT_EQ(HasInk(strip, rect), band < 10);
        const QImage glyph = strip.copy(rect);
        // Copies the pixel bytes, since glyph is gone at the end of the pass. The set keeps one
        // entry per distinct image: ten letters and one for the three equal empty bands give 11.
        glyphs.insert(QByteArray(reinterpret_cast<const char*>(glyph.constBits()),
                                 static_cast<int>(glyph.sizeInBytes())));
    }
    EXPECT_EQ(glyphs.size(), 11u) << "ten different letters and the empty band";

    struct Letter {
        int band;
        char letter;
    };
    // Band 8 is i and band 9 is k: the labels skip j.
    for (const Letter& expected : {Letter{0, 'a'}, Letter{8, 'i'}, Letter{9, 'k'}}) {
        SCOPED_TRACE(expected.letter);
        // The letter is drawn on a white surface of one band's size, at the offset expected in the
        // strip. The strip is transparent where untouched, so each image gets its own test for
        // ink, and the masks match only if shape and position agree.
        platform::Surface reference(15, CELL_PIXELS);
        reference.FillSolidRect(QRect(0, 0, 15, CELL_PIXELS), Qt::white);
        reference.TextOut(8, 2, QString(QLatin1Char(expected.letter)));
        const QRect band(0, expected.band * CELL_PIXELS, 15, CELL_PIXELS);
        EXPECT_TRUE(InkMask(strip, band, [](QRgb p) { return qAlpha(p) != 0; }) ==
                    InkMask(reference.Image(), reference.Image().rect(),
                            [](QRgb p) { return p != qRgb(255, 255, 255); }));
    }
}

TEST_F(FieldTest, ColumnStripNumbersStandOverTheirColumns) {
    Make(BoardMode::ColumnLabels, QSize(200, 15));
    const QImage strip = Paint();
    for (int col = 0; col < BOARD_SIZE; ++col) {
        SCOPED_TRACE(col);
        const int left = col * CELL_PIXELS;
        // The label's ink is looked for in pixels 5 to 18 of the column. The first three must stay
        // clear, also of ink spilling over from the column before.
        EXPECT_TRUE(HasInk(strip, QRect(left + 5, 0, 14, 15)));
        EXPECT_FALSE(HasInk(strip, QRect(left, 0, 3, 15))) << "numbers keep apart";
    }
}

TEST_F(FieldTest, StripsLetTheMouseThroughToTheWindowBeneath) {
    Make(BoardMode::RowLabels, QSize(15, 200));
    // Qt passes mouse events for a widget with this attribute to whatever lies beneath it, so the
    // attribute is checked and no mouse is moved.
    EXPECT_TRUE(FieldWindow().testAttribute(Qt::WA_TransparentForMouseEvents));
    Make(BoardMode::OwnBoard);
    EXPECT_FALSE(m_field->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(FieldTest, HandPlacementOutlineFollowsTheMouseTurnsAndPlaces) {
    Make(BoardMode::OwnBoard);
    m_field->Board().StartPlacing();
    // The mouse is still on the host's margin, so this picture has no outline and can serve as the
    // reference for cells that are left again.
    const QImage water = Paint();

    // Pixel (45, 65) is in column 2, row 3. The cell under the mouse is the outline's left end,
    // and the first ship to place has four decks.
    testsupport::MouseMove(m_field.get(), QPoint(45, 65));
    EXPECT_TRUE(ShowsPicture(Shown(), QRect(2, 3, 4, 1), 184));

    testsupport::MouseMove(m_field.get(), QPoint(105, 65));
    QImage screen = Shown();
    EXPECT_TRUE(ShowsPicture(screen, QRect(5, 3, 4, 1), 184));
    // The old outline covered columns 2 to 5 and the new one covers 5 to 8, so column 5 is left
    // out.
    for (int col = 2; col < 5; ++col) {
        EXPECT_TRUE(SameCell(screen, water, col, 3)) << "the old outline is gone";
    }

    // The right button turns the outline about the cell under the mouse: columns 5 to 8 of row 3
    // become rows 3 to 6 of column 5, and the cell at column 6 is water again.
    testsupport::MouseClick(m_field.get(), QPoint(105, 65), testsupport::MouseButton::Right);
    screen = Shown();
    EXPECT_TRUE(ShowsPicture(screen, QRect(5, 3, 1, 4), 183));
    EXPECT_TRUE(SameCell(screen, water, 6, 3));

    testsupport::MouseClick(m_field.get(), QPoint(105, 65));
    // Row 6 holds the last deck of the standing ship, so the whole length was placed in the
    // direction shown. The board then moves on to a ship of three.
    EXPECT_EQ(m_field->Board().Cell(5, 6), CELL_DECK);
    EXPECT_EQ(m_field->Board().ShipLength(), 3);

    testsupport::MouseMove(m_field.get(), QPoint(25, 25));
    screen = Shown();
    // The new outline stands as well: the direction chosen for one ship carries over to the next.
    EXPECT_TRUE(ShowsPicture(screen, QRect(1, 1, 1, 3), 131)) << "the next ship's outline";
    EXPECT_TRUE(ShowsPicture(screen, QRect(5, 3, 1, 4), 183)) << "the placed ship";
}

TEST_F(FieldTest, NoOutlineOnceTheFleetIsComplete) {
    Make(BoardMode::OwnBoard);
    m_field->Board().StartPlacing();
    // Sets the length to 0 directly, the state with no ship left to place, without placing a whole
    // fleet by hand.
    ChangePosition(m_field->Board(), &BoardPosition::shipLength, 0);
    const QImage water = Paint();
    testsupport::MouseMove(m_field.get(), QPoint(45, 65));
    // The mouse is at the pixel where the test before this one expects an outline, yet the board
    // must look as it did before the move.
    EXPECT_TRUE(Shown() == water);
}

TEST_F(FieldTest, AimingCursorOnlyOnTheEnemyBoardWhileAimingOrAwaiting) {
    struct Case {
        BoardMode mode;
        BoardState state;
        bool aim;
    };
    const Case cases[] = {
        {BoardMode::EnemyBoard, BoardState::Aiming, true},
        {BoardMode::EnemyBoard, BoardState::Awaiting, true},
        {BoardMode::EnemyBoard, BoardState::Idle, false},
        {BoardMode::EnemyBoard, BoardState::Placing, false},
        {BoardMode::OwnBoard, BoardState::Aiming, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", state " << c.state);
        // A new board for each case, so no cursor is carried over from the one before.
        Make(c.mode);
        ChangePosition(m_field->Board(), &BoardPosition::state, c.state);
        testsupport::MouseMove(m_field.get(), QPoint(50, 50));
        // Qt sets this attribute when a widget is given a cursor of its own; without it the widget
        // shows its parent's.
        const bool ownCursor = m_field->testAttribute(Qt::WA_SetCursor);
        EXPECT_EQ(ownCursor, c.aim);
        // The second condition keeps a missing cursor from being reported again as a wrong shape
        // and hot spot.
        if (c.aim && ownCursor) {
            EXPECT_EQ(m_field->cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(m_field->cursor().hotSpot(), QPoint(15, 16));
        }
    }
}

} // namespace
