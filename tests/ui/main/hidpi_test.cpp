// The main window rendered on screens of one, two and three device pixels to
// a pixel (the offscreen platform's screens of hidpi_screens.json, side by
// side): the dense renders are the art and text drawn at their resolution,
// not the natural-size render enlarged; on the plain screen every picture is
// exactly its natural-size file; and moving the window from one screen to
// another and back gives the same window. With KELVORA_RENDER_DIR set, the
// renders are saved there as PNG files.
#include "main_window_fixture.h"
#include "mouse.h"
#include "resources.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

struct Area {
    const char* what;
    QRect rect; // in the window's pixels
};

// Areas of the window that the art fills, and areas of text.
const std::vector<Area> ART_AREAS = {
    {"title", QRect(170, 1, 130, 19)},
    {"close button", QRect(462, 1, 20, 20)},
    {"menu button один игрок", QRect(220, 18, 142, 68)},
    {"menu button корабли", QRect(0, 0, 103, 88)},
};
const std::vector<Area> TEXT_AREAS = {
    {"Убито: under the own board", QRect(32, 306, 40, 14)},
    {"column numbers", QRect(30, 80, 200, 15)},
    {"row letters", QRect(10, 100, 15, 200)},
};

// The share of the pixels of area whose block of scale x scale device pixels
// is not of one colour; an enlarged copy of a plain render has none.
double UnevenShare(const QImage& image, const QRect& area, int scale) {
    int uneven = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb first = image.pixel(x * scale, y * scale);
            bool even = true;
            for (int dy = 0; dy < scale && even; ++dy) {
                for (int dx = 0; dx < scale && even; ++dx) {
                    even = image.pixel(x * scale + dx, y * scale + dy) == first;
                }
            }
            uneven += even ? 0 : 1;
        }
    }
    return static_cast<double>(uneven) / (area.width() * area.height());
}

// The mean difference per colour channel between the plain render and the
// dense one averaged down to the window's pixels.
double MeanDifference(const QImage& plain, const QImage& dense) {
    const QImage shrunk =
        dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long sum = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = shrunk.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return static_cast<double>(sum) / (3.0 * plain.width() * plain.height());
}

QImage Part(const QImage& image, const QRect& rect) {
    return image.copy(rect).convertToFormat(QImage::Format_RGB32);
}

// How many pixels of two pictures of one size differ in colour.
int Differing(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += (shown.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK);
        }
    }
    return differing;
}

// A picture of the resources drawn at its natural size into a rectangle of
// size, as the window draws a picture over its background.
QImage Stretched(const QImage& picture, QSize size) {
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture, QRectF(picture.rect()));
    return drawn;
}

QImage Jpeg(int id) {
    QImage picture;
    picture.loadFromData(*platform::LoadImageResource(id));
    return picture.convertToFormat(QImage::Format_RGB32);
}

class HiDpiTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 3u) << "the screens of hidpi_screens.json";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // The window on the screen of the given ratio, as it shows there.
    QImage RenderAt(int ratio) {
        QScreen* screen = nullptr;
        for (QScreen* candidate : QGuiApplication::screens()) {
            screen = candidate->devicePixelRatio() == ratio ? candidate : screen;
        }
        EXPECT_NE(screen, nullptr) << "no screen of ratio " << ratio;
        if (screen == nullptr) {
            return QImage();
        }
        const QRect place(screen->geometry().topLeft() + QPoint(40, 30), m_dialog->size());
        m_dialog->MoveWindow(place);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_dialog->devicePixelRatioF() == ratio; }));
        QApplication::processEvents();
        const QImage shown = m_dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), m_dialog->size() * ratio);
        // For a person to look at: KELVORA_RENDER_DIR=/some/folder.
        const QString folder = qEnvironmentVariable("KELVORA_RENDER_DIR");
        if (!folder.isEmpty()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            shown.save(QStringLiteral("%1/%2-%3x.png").arg(folder).arg(test->name()).arg(ratio));
        }
        return shown;
    }

    // A game against the computer with marks of every kind on the boards:
    // one enemy ship sunk with its ring, a deck of another wounded, a miss.
    void PlayAFewShots() {
        PlaceFleetByHand();
        Answer(QMessageBox::Yes); // the player fires first
        m_dialog->OnMenuCommand(MenuCommand::Single);
        CField& enemy = m_dialog->EnemyField();
        std::vector<QPoint> decks;
        for (int row = 0; row < BOARD_SIZE; ++row) {
            for (int col = 0; col < BOARD_SIZE; ++col) {
                if (enemy.Board().Cell(col, row) == CELL_DECK) {
                    decks.emplace_back(col, row);
                }
            }
        }
        // The first deck found is the top or left end of its ship; fire
        // along it until it sinks, then at a deck of a longer ship.
        const QPoint start = decks.front();
        for (QPoint cell = start; IsOnBoard(cell.x(), cell.y()) &&
                                  enemy.Board().Cell(cell.x(), cell.y()) == CELL_DECK;) {
            Fire(cell);
            const bool lying = IsOnBoard(cell.x() + 1, cell.y()) &&
                               enemy.Board().Cell(cell.x() + 1, cell.y()) == CELL_DECK;
            cell += lying ? QPoint(1, 0) : QPoint(0, 1);
        }
        const auto isDeck = [&enemy](int col, int row) {
            return IsOnBoard(col, row) && enemy.Board().Cell(col, row) == CELL_DECK;
        };
        for (const QPoint deck : decks) {
            if (isDeck(deck.x(), deck.y()) &&
                (isDeck(deck.x() + 1, deck.y()) || isDeck(deck.x(), deck.y() + 1))) {
                Fire(deck); // a wound: the ship has another deck
                break;
            }
        }
        for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
            if (enemy.Board().Cell(cell % BOARD_SIZE, cell / BOARD_SIZE) == CELL_WATER) {
                Fire(QPoint(cell % BOARD_SIZE, cell / BOARD_SIZE));
                break;
            }
        }
        ASSERT_GT(enemy.Board().Kills(), 0);
        TakeShown();
    }

    void Fire(QPoint cell) {
        CField& enemy = m_dialog->EnemyField();
        enemy.Board().OnLeftButton({cell.x(), cell.y()});
    }

    // The first of the own ships placed by the fixture that nothing has hit,
    // as its picture's id and the rectangle the board shows of it.
    std::pair<int, QRect> IntactOwnShip() const {
        struct Placed {
            int col, row, length, picture;
        };
        static constexpr Placed fleet[] = {
            {0, 0, 4, 184}, {0, 2, 3, 136}, {5, 2, 3, 136}, {0, 4, 2, 135}, {4, 4, 2, 135},
            {8, 4, 2, 135}, {0, 6, 1, 129}, {2, 6, 1, 129}, {4, 6, 1, 129}, {6, 6, 1, 129}};
        const CField& own = m_dialog->OwnField();
        for (const Placed& ship : fleet) {
            bool intact = true;
            for (int i = 0; i < ship.length; ++i) {
                intact = intact && own.Board().Cell(ship.col + i, ship.row) == CELL_DECK;
            }
            if (intact) {
                return {ship.picture,
                        QRect(30 + ship.col * CELL_PIXELS + 1, 100 + ship.row * CELL_PIXELS + 1,
                              ship.length * CELL_PIXELS - 1, CELL_PIXELS - 1)};
            }
        }
        return {0, QRect()};
    }
};

TEST_F(HiDpiTest, PlainScreenShowsTheNaturalSizeArtPixelForPixel) {
    PlayAFewShots();
    const QImage shown = RenderAt(1);
    // The menu buttons cover the caption strip's bottom rows.
    const QRect captionKey(0, 0, 20, 19);
    for (const auto& [id, x] : {std::pair{193, 462}, std::pair{194, 438}, std::pair{192, 414}}) {
        EXPECT_EQ(Differing(Part(shown, captionKey.translated(x, 1)),
                            Part(platform::LoadBitmapResource(id), captionKey)),
                  0)
            << "caption key " << id;
    }
    const QRect titleAboveButtons(0, 0, 130, 17);
    EXPECT_EQ(Differing(Part(shown, titleAboveButtons.translated(170, 1)),
                        Part(Stretched(Jpeg(178), QSize(130, 19)), titleAboveButtons)),
              0);
    EXPECT_EQ(Differing(Part(shown, QRect(220, 18, 142, 68)), Jpeg(170)), 0);
    EXPECT_EQ(Differing(Part(shown, QRect(0, 0, 103, 88)), Stretched(Jpeg(165), QSize(103, 88))),
              0);

    const auto [picture, ship] = IntactOwnShip();
    ASSERT_NE(picture, 0) << "the computer hit every own ship";
    EXPECT_EQ(Differing(Part(shown, ship), Part(platform::LoadBitmapResource(picture),
                                                QRect(QPoint(0, 0), ship.size()))),
              0);

    // A wounded enemy deck: the burst over a water cell, black left out.
    const CField& enemy = m_dialog->EnemyField();
    QPoint hit(-1, -1);
    QPoint water(-1, -1);
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
        const QPoint at(cell % BOARD_SIZE, cell / BOARD_SIZE);
        const std::int16_t code = enemy.Board().Cell(at.x(), at.y());
        hit = code == CELL_HIT && hit.x() < 0 ? at : hit;
        water = (code == CELL_WATER || code == CELL_DECK) && water.x() < 0 ? at : water;
    }
    ASSERT_GE(hit.x(), 0);
    ASSERT_GE(water.x(), 0);
    const auto cellRect = [](QPoint cell) {
        return QRect(260 + cell.x() * CELL_PIXELS, 100 + cell.y() * CELL_PIXELS, CELL_PIXELS,
                     CELL_PIXELS);
    };
    QImage expected = Part(shown, cellRect(water));
    const QImage burst = platform::LoadBitmapResource(191).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < CELL_PIXELS; ++y) {
        for (int x = 0; x < CELL_PIXELS; ++x) {
            if ((burst.pixel(x, y) & RGB_MASK) != (burst.pixel(0, 0) & RGB_MASK)) {
                expected.setPixel(x, y, burst.pixel(x, y) | 0xff000000);
            }
        }
    }
    EXPECT_EQ(Differing(Part(shown, cellRect(hit)), expected), 0);
}

TEST_F(HiDpiTest, DenseScreensShowArtAndTextDrawnAtTheirResolution) {
    PlayAFewShots();
    const QImage plain = RenderAt(1);
    const auto [picture, ship] = IntactOwnShip();
    ASSERT_NE(picture, 0) << "the computer hit every own ship";
    std::vector<Area> art = ART_AREAS;
    art.push_back({"own ship", ship});
    QRect sunk;
    QRect hit;
    const CField& enemy = m_dialog->EnemyField();
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
        const int col = cell % BOARD_SIZE;
        const int row = cell / BOARD_SIZE;
        const QRect at(260 + col * CELL_PIXELS, 100 + row * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS);
        sunk |= enemy.Board().Cell(col, row) == CELL_SUNK ? at : QRect();
        hit = enemy.Board().Cell(col, row) == CELL_HIT ? at : hit;
    }
    art.push_back({"sunk enemy ship with its bursts", sunk});
    art.push_back({"wounded enemy deck", hit});
    for (const int ratio : {2, 3}) {
        const QImage dense = RenderAt(ratio);
        for (const Area& area : art) {
            const double share = UnevenShare(dense, area.rect, ratio);
            std::printf("ratio %d, %s: %.0f %% of the pixels uneven\n", ratio, area.what,
                        100 * share);
            EXPECT_GT(share, 0.05) << area.what << " at " << ratio << "x is an enlarged copy";
        }
        for (const Area& area : TEXT_AREAS) {
            const double share = UnevenShare(dense, area.rect, ratio);
            std::printf("ratio %d, %s: %.0f %% of the pixels uneven\n", ratio, area.what,
                        100 * share);
            EXPECT_GT(share, 0.05) << area.what << " at " << ratio << "x is an enlarged copy";
        }
        // The same layout: averaged down, the dense render is the plain one.
        const double difference = MeanDifference(plain, dense);
        std::printf("ratio %d: mean difference from the plain render %.1f\n", ratio, difference);
        EXPECT_LT(difference, 6.0) << "at " << ratio << "x";
    }
}

TEST_F(HiDpiTest, GridLinesAreOnePixelOfTheWindowOnWholeDevicePixels) {
    for (const int ratio : {1, 2, 3}) {
        const QImage shown = RenderAt(ratio);
        // The line between rows a and b of the empty own board, in column 3.
        const int x = (30 + 3 * CELL_PIXELS + 10) * ratio;
        const int line = (100 + CELL_PIXELS) * ratio;
        for (int d = 0; d < ratio; ++d) {
            EXPECT_EQ(shown.pixel(x, line + d), qRgb(0, 0, 0)) << ratio << "x, row " << d;
        }
        EXPECT_NE(shown.pixel(x, line - 1), qRgb(0, 0, 0)) << ratio << "x, above";
        EXPECT_NE(shown.pixel(x, line + ratio), qRgb(0, 0, 0)) << ratio << "x, below";
    }
}

TEST_F(HiDpiTest, MovingToAnotherRatioAndBackGivesTheSameWindow) {
    PlayAFewShots();
    // The side panel open on the champions table: its strip and heading
    // are in the back buffer too.
    testsupport::MouseClick(m_dialog.get(), QPoint(414, 10));
    testsupport::MouseClick(m_dialog.get(), QPoint(548, 317));
    ASSERT_EQ(m_dialog->PanelShows(), PanelContent::Champions);
    // Painted whole once: a mark's corner on the next cell's grid line shows
    // only when that cell is painted too.
    RenderAt(2);
    const QImage before = RenderAt(1);
    for (const int ratio : {3, 2}) {
        const QImage dense = RenderAt(ratio);
        EXPECT_EQ(m_dialog->OwnField().ScreenImage().devicePixelRatio(), ratio);
        EXPECT_EQ(m_dialog->MenuButton(MenuCommand::Ships).ScreenImage().size(),
                  QSize(103, 88) * ratio);
        EXPECT_LT(MeanDifference(before, dense), 6.0) << "at " << ratio << "x";
    }
    EXPECT_EQ(Differing(RenderAt(1), before), 0);
}

} // namespace
