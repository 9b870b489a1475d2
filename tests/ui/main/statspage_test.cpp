// The statistics page: its pictures painted off screen and looked at pixel
// by pixel; the page over a record made up for it (its figures and the texts
// for a screen reader, its zoom, export and clearing, a record it cannot
// read); and the main window that records each game, congratulates a new
// best and opens the page.
#include "folder_files.h"
#include "main_window_fixture.h"
#include "mouse.h"
#include "recorded_games.h"
#include "statspage.h"
#include "statspictures.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>

namespace {

using testsupport::FileBytes;
using testsupport::Game;
using testsupport::NamesIn;
using testsupport::WriteFile;

const QColor HOT(200, 60, 20);

// What a colour looks like painted over white.
QRgb OverWhite(QColor colour) {
    const double a = colour.alphaF();
    const auto mix = [a](int c) {
        return static_cast<int>(std::lround(c * a + 255 * (1 - a)));
    };
    return qRgb(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QImage White(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The centre of a cell of a heat map painted at (0, 0).
QPoint CellCentre(int cell) {
    return {HEAT_LABELS + cell % BOARD_SIZE * CELL_PIXELS + CELL_PIXELS / 2,
            HEAT_LABELS + cell / BOARD_SIZE * CELL_PIXELS + CELL_PIXELS / 2};
}

TEST(StatsPictures, AHeatMapShowsEachCellByHowOftenItHeldSomething) {
    HeatMap heat;
    heat.counts[0] = 4;
    heat.counts[99] = 1;
    heat.counts[45] = 2;
    heat.games = 4;
    QImage image = White(HeatMapSize());
    {
        QPainter painter(&image);
        PaintHeatMap(painter, QPoint(0, 0), heat, HOT, QImage());
    }
    struct Case {
        const char* what;
        QPoint at;
        QRgb colour;
    };
    const std::vector<Case> cases = {
        {"the hottest cell", CellCentre(0), OverWhite(HOT)},
        {"a cell held in half the games", CellCentre(45), OverWhite(HeatColour(HOT, 2, 4))},
        {"a cell held once", CellCentre(99), OverWhite(HeatColour(HOT, 1, 4))},
        {"a cell never held", CellCentre(55), qRgb(255, 255, 255)},
        {"the grid at a cell's corner",
         QPoint(HEAT_LABELS + 3 * CELL_PIXELS, HEAT_LABELS + 2 * CELL_PIXELS), qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixel(c.at), c.colour) << c.what;
    }
    EXPECT_LT(qAlpha(HeatColour(HOT, 1, 4).rgba()), qAlpha(HeatColour(HOT, 2, 4).rgba()));
    EXPECT_EQ(HeatColour(HOT, 0, 4), QColor(Qt::transparent));
    // The row letter of the first row and the number of the last column are drawn.
    const auto inked = [&image](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(QRect(0, HEAT_LABELS, HEAT_LABELS - 1, CELL_PIXELS - 1)));
    EXPECT_TRUE(
        inked(QRect(HEAT_LABELS + 9 * CELL_PIXELS + 1, 0, CELL_PIXELS - 2, HEAT_LABELS - 1)));
}

// Each level's wins stand in its colour, the newest at the right edge; a
// level without wins leaves no mark.
TEST(StatsPictures, ThePlotShowsEachLevelsWinsInItsColour) {
    const QRect area(0, 0, 250, 229);
    std::array<ShotsTrend, 3> levels;
    levels[0].shots = {60, 40, 50};
    levels[2].shots = {80};
    QImage image = White(area.size());
    {
        QPainter painter(&image);
        PaintShotsPlot(painter, area, levels);
    }
    EXPECT_EQ(image.pixel(PlotPoint(area, 0, 3, 60).toPoint()), LevelColour(0).rgb());
    EXPECT_EQ(image.pixel(PlotPoint(area, 2, 3, 50).toPoint()), LevelColour(0).rgb());
    EXPECT_EQ(image.pixel(PlotPoint(area, 2, 3, 80).toPoint()), LevelColour(2).rgb());
    EXPECT_GT(PlotPoint(area, 0, 3, 40).y(), PlotPoint(area, 0, 3, 60).y()) << "fewer shots lower";
    int normal = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            normal += image.pixel(x, y) == LevelColour(1).rgb() ? 1 : 0;
        }
    }
    EXPECT_EQ(normal, 0);
}

// A page over a record written for it, in a folder of its own.
class StatsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageBoxHandler(
            [this](const QString& text, QMessageBox::StandardButtons buttons) {
                m_shown.push_back(text);
                return buttons.testFlag(QMessageBox::Yes) ? m_answer : QMessageBox::Ok;
            });
    }
    void TearDown() override { platform::SetMessageBoxHandler(nullptr); }

    CStatsPage& Page() {
        if (!m_page) {
            m_page = std::make_unique<CStatsPage>(nullptr, m_record, m_fleets);
        }
        m_page->Refresh();
        return *m_page;
    }

    testsupport::FreshDirectory m_folder;
    const std::string m_record = (m_folder.Path() / RECORD_FILE_NAME).string();
    const std::string m_fleets = (m_folder.Path() / "Fleets.txt").string();
    std::unique_ptr<CStatsPage> m_page;
    std::vector<QString> m_shown;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
};

const GameRecords EVENING = {
    Game(Opponent::Easy, Outcome::Won, 50, 20, 1'800'000'000),
    Game(Opponent::Easy, Outcome::Lost, 70, 14, 1'800'003'600),
    Game(Opponent::Easy, Outcome::Won, 40, 20, 1'800'007'200),
    Game(Opponent::Hard, Outcome::Abandoned, 10, 5, 1'800'010'800),
};

TEST_F(StatsPageTest, ShowsTheFiguresAndTellsThemToAScreenReader) {
    WriteFile(m_record, EncodeGameRecords(EVENING));
    CStatsPage& page = Page();
    const QString figures = page.Figures().accessibleDescription();
    // In the game's own language. Easy: 54 hits of 160 shots; hard: 5 of 10.
    EXPECT_TRUE(
        figures.contains(QStringLiteral("Лёгкий: сыграно 3, выиграно 2, доля побед 67%, "
                                        "выстрелов до победы в среднем 45.0, лучшая игра 40 (")))
        << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("меткость 34%, самая длинная серия побед 1.")));
    EXPECT_TRUE(figures.contains(QStringLiteral("Трудный: сыграно 1, выиграно 0, доля побед 0%")));
    EXPECT_TRUE(figures.contains(QStringLiteral("По сети: сыграно 0")));
    EXPECT_TRUE(page.Plot().accessibleDescription().contains(
        QStringLiteral("Лёгкий: 50, 40; тренд: -10.0")))
        << page.Plot().accessibleDescription().toStdString();
    EXPECT_TRUE(page.ShipMap().accessibleDescription().startsWith(
        QStringLiteral("Ваши корабли, игр: 4; чаще всего a1 (4)")))
        << page.ShipMap().accessibleDescription().toStdString();
    EXPECT_EQ(page.ShotMap().accessibleDescription(), QStringLiteral("Выстрелов пока нет."));
    EXPECT_TRUE(page.HidingLine().text().startsWith(QStringLiteral("Пока нет:")));
}

TEST_F(StatsPageTest, GrowsWithTheZoom) {
    CStatsPage& page = Page();
    const QRect ok = page.Button(platform::IDOK)->geometry();
    const QRect plot = page.Plot().geometry();
    page.SetZoom(2.0);
    EXPECT_EQ(page.size(), QSize(2 * CStatsPage::WIDTH, 2 * CStatsPage::HEIGHT));
    EXPECT_EQ(page.Button(platform::IDOK)->geometry(), QRect(ok.topLeft() * 2, ok.size() * 2));
    EXPECT_EQ(page.Plot().geometry(), QRect(plot.topLeft() * 2, plot.size() * 2));
    EXPECT_EQ(page.Button(platform::IDOK)->font().pixelSize(), 20);
}

TEST_F(StatsPageTest, ExportsOneLineAGameAndClearsOnlyAfterYes) {
    WriteFile(m_record, EncodeGameRecords(EVENING));
    CStatsPage& page = Page();
    const std::string csv = (m_folder.Path() / "games.csv").string();
    ASSERT_TRUE(page.ExportTo(csv));
    const std::string exported = FileBytes(csv);
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 1 + 4)
        << "a header and the games";

    m_answer = QMessageBox::No;
    page.Button(CStatsPage::ID_CLEAR)->click();
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_TRUE(m_shown[0].contains(QStringLiteral("всего игр: 4"))) << m_shown[0].toStdString();
    EXPECT_EQ(LoadGameRecord(m_record).games, EVENING);

    m_answer = QMessageBox::Yes;
    page.Button(CStatsPage::ID_CLEAR)->click();
    EXPECT_TRUE(LoadGameRecord(m_record).games.empty());
    EXPECT_TRUE(
        page.Figures().accessibleDescription().contains(QStringLiteral("Лёгкий: сыграно 0")));
    EXPECT_FALSE(page.Button(CStatsPage::ID_CLEAR)->isEnabled()) << "nothing left to clear";
    EXPECT_FALSE(page.Button(CStatsPage::ID_EXPORT)->isEnabled());
}

// The export key asks for a file in a file dialog: a name typed there and
// accepted gets the CSV, a cancelled dialog writes nothing. The test fills
// the dialog the key opens as a player would, once it is up.
TEST_F(StatsPageTest, ExportsThroughTheFileDialogOnlyWhatIsAccepted) {
    WriteFile(m_record, EncodeGameRecords(EVENING));
    CStatsPage& page = Page();
    const auto pressExport = [&page](const std::function<void(QFileDialog&)>& player) {
        bool asked = false;
        QTimer::singleShot(0, [&asked, &player] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no file dialog came up";
            asked = true;
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            player(*dialog);
        });
        page.Button(CStatsPage::ID_EXPORT)->click();
        EXPECT_TRUE(asked);
    };

    const auto press = [](QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
        auto* keys = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(keys, nullptr);
        ASSERT_NE(keys->button(which), nullptr);
        keys->button(which)->click();
    };

    pressExport([&press](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.selectedFiles().value(0).endsWith(QStringLiteral("/kelvora-games.csv")))
            << "the name offered";
        press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(NamesIn(m_folder.Path()), std::set<std::string>{RECORD_FILE_NAME})
        << "a cancelled dialog wrote something";

    const std::filesystem::path chosen = m_folder.Path() / "my games.csv";
    pressExport([&chosen, &press](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(chosen.string()));
        press(dialog, QDialogButtonBox::Save);
    });
    EXPECT_EQ(FileBytes(chosen), ExportCsv(EVENING));
    EXPECT_TRUE(m_shown.empty()) << "a written export says nothing";
    EXPECT_EQ(NamesIn(m_folder.Path()), (std::set<std::string>{RECORD_FILE_NAME, "my games.csv"}));
}

// The page says what it cannot read, offers neither key, and writes nothing.
TEST_F(StatsPageTest, LeavesARecordItCannotReadAsItIs) {
    WriteFile(m_record, "kelvora games 1\nbroken\n");
    CStatsPage& page = Page();
    EXPECT_EQ(page.Record().state, RecordState::Damaged);
    EXPECT_TRUE(
        page.Figures().accessibleDescription().contains(QStringLiteral("не удаётся прочитать")));
    EXPECT_FALSE(page.Button(CStatsPage::ID_CLEAR)->isEnabled());
    EXPECT_FALSE(page.Button(CStatsPage::ID_EXPORT)->isEnabled());
    EXPECT_EQ(FileBytes(m_record), "kelvora games 1\nbroken\n");
    EXPECT_EQ(NamesIn(m_folder.Path()).size(), 1u);
}

// The main window keeps the record of its games beside its champions table.
class StatsWindowTest : public MainWindowFixture {
protected:
    std::filesystem::path RecordPath() const {
        return std::filesystem::current_path() / RECORD_FILE_NAME;
    }
    void StartAt(ComputerLevel level) {
        m_dialog->ChooseLevel(level);
        PlaceFleetByHand();
        StartGame();
    }
    // What the page's table says of an opponent, as this test counted it.
    static QString Expected(const char* name, int played, int won, int shots, int hits) {
        return QStringLiteral("%1: сыграно %2, выиграно %3, доля побед %4%")
                   .arg(QString::fromUtf8(name))
                   .arg(played)
                   .arg(won)
                   .arg(std::lround(100.0 * won / played)) +
               QStringLiteral(", меткость %1%").arg(std::lround(100.0 * hits / shots));
    }
};

TEST_F(StatsWindowTest, OpensThePageOnlyWhenAskedByF4OrTheAboutDialog) {
    EXPECT_EQ(m_dialog->StatsPage(), nullptr) << "made when first opened";
    QTest::keyClick(m_dialog->windowHandle(), Qt::Key_F4);
    ASSERT_NE(m_dialog->StatsPage(), nullptr);
    EXPECT_TRUE(m_dialog->StatsPage()->isVisible());
    m_dialog->StatsPage()->Button(platform::IDOK)->click();
    EXPECT_FALSE(m_dialog->StatsPage()->isVisible());
    m_dialog->OnMenuCommand(MenuCommand::Help);
    m_dialog->AboutDialog().Button(CAboutDlg::ID_STATISTICS_BUTTON)->click();
    EXPECT_FALSE(m_dialog->AboutDialog().isVisible());
    EXPECT_TRUE(m_dialog->StatsPage()->isVisible());
}

// An evening at each level: the record holds each game, the page shows what
// the boards counted, export has one line a game, and a win in fewer shots
// than the level's best is congratulated after the end's box.
TEST_F(StatsWindowTest, RecordsAnEveningAndShowsWhatItGave) {
    struct Tally {
        const char* name;
        int played = 0;
        int won = 0;
        int shots = 0;
        int hits = 0;
    };
    std::map<ComputerLevel, Tally> tallies = {{ComputerLevel::Easy, {"Лёгкий"}},
                                              {ComputerLevel::Normal, {"Обычный"}},
                                              {ComputerLevel::Hard, {"Трудный"}}};
    std::vector<std::string> congratulations;
    int bestsBeaten = 0;
    std::map<ComputerLevel, int> bests;
    for (const ComputerLevel level :
         {ComputerLevel::Easy, ComputerLevel::Normal, ComputerLevel::Hard}) {
        for (int game = 0; game < 3; ++game) {
            StartAt(level);
            // Played out as it comes, won after five misses, won at once.
            game == 0 ? PlayOut() : WinAtOnce(game == 1 ? 5 : 0);
            const CBoard& enemy = m_dialog->EnemyField().Board();
            Tally& tally = tallies[level];
            if (enemy.IsFleetSunk()) {
                const auto best = bests.find(level);
                bestsBeaten += best != bests.end() && enemy.Shots() < best->second ? 1 : 0;
                bests[level] =
                    best == bests.end() ? enemy.Shots() : std::min(best->second, enemy.Shots());
            }
            ++tally.played;
            tally.won += enemy.IsFleetSunk() ? 1 : 0;
            tally.shots += enemy.Shots();
            tally.hits += enemy.Hits();
            const std::vector<std::string> shown = TakeShown();
            for (std::size_t i = 1; i < shown.size(); ++i) {
                congratulations.push_back(shown[i]);
            }
            m_dialog->SaveDialog().hide();
        }
    }
    const LoadedRecord record = LoadGameRecord(RecordPath().string());
    ASSERT_EQ(record.games.size(), 9u);
    m_dialog->OpenStatistics();
    const QString figures = m_dialog->StatsPage()->Figures().accessibleDescription();
    for (const auto& [level, tally] : tallies) {
        const QString expected =
            Expected(tally.name, tally.played, tally.won, tally.shots, tally.hits);
        const QString head = expected.section(QStringLiteral(", меткость"), 0, 0);
        const QString accuracy =
            QStringLiteral("меткость") + expected.section(QStringLiteral(", меткость"), 1);
        EXPECT_TRUE(figures.contains(head)) << head.toStdString() << "\n" << figures.toStdString();
        EXPECT_TRUE(figures.contains(accuracy)) << accuracy.toStdString();
    }
    const std::string csv = (std::filesystem::current_path() / "evening.csv").string();
    ASSERT_TRUE(m_dialog->StatsPage()->ExportTo(csv));
    const std::string exported = FileBytes(csv);
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 1 + 9);
    // The easy computer, which learns nothing, lets the win after five
    // misses and the win at once both happen: the second beats the first.
    // (The hard one may well have learnt the fleet laid the same each time.)
    ASSERT_EQ(congratulations.size(), static_cast<std::size_t>(bestsBeaten));
    for (const std::string& text : congratulations) {
        EXPECT_NE(text.find("Новый личный рекорд"), std::string::npos) << text;
    }
    const std::string easyBest = "«лёгкий»! Выстрелов до победы: 20, прежний рекорд: 25";
    EXPECT_TRUE(
        std::any_of(congratulations.begin(), congratulations.end(), [&](const std::string& text) {
            return text.find(easyBest) != std::string::npos;
        }));
}

// The personal bests stand under the champions table once the panel shows
// it, as the record tells them, and follow a game won while they show; the
// table keeps its rows.
TEST_F(StatsWindowTest, ShowsThePersonalBestsUnderTheChampionsTable) {
    WriteFile(RecordPath(), EncodeGameRecords(EVENING));
    const int rows = m_dialog->ChampionsList().Count();
    EXPECT_EQ(m_dialog->BestsBox(), nullptr) << "nothing of it at start-up";
    testsupport::MouseClick(m_dialog.get(), QPoint(m_dialog->width() - 60, 10));
    testsupport::MouseClick(m_dialog.get(), QPoint(m_dialog->width() - 85, 317));
    ASSERT_EQ(m_dialog->PanelShows(), PanelContent::Champions);
    ASSERT_NE(m_dialog->BestsBox(), nullptr);
    const CBestsBox& box = *m_dialog->BestsBox();
    EXPECT_TRUE(box.isVisible());
    // Easy was won in 50 and then in 40 shots; normal was not played, hard not won.
    const bestsbox::Bests evening = {BestGame{40, 1'800'007'200}, std::nullopt, std::nullopt};
    EXPECT_EQ(box.Shown(), evening);
    const QString spoken = box.accessibleDescription();
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("Лёгкий: выстрелов до победы 40, ")))
        << spoken.toStdString();
    EXPECT_TRUE(spoken.endsWith(QStringLiteral("Трудный: побед пока нет.")))
        << spoken.toStdString();

    StartAt(ComputerLevel::Normal);
    WinAtOnce(3);
    const int shots = m_dialog->EnemyField().Board().Shots();
    m_dialog->SaveDialog().hide();
    const std::optional<BestGame> normal = box.Shown()[1];
    ASSERT_TRUE(normal) << "the win shows at once";
    EXPECT_EQ(normal->shots, shots);
    EXPECT_EQ(normal->endedAt, LoadGameRecord(RecordPath().string()).games.back().endedAt);
    EXPECT_EQ(box.Shown()[0], evening[0]);
    EXPECT_EQ(m_dialog->ChampionsList().Count(), rows);

    // Cleared from the statistics page, the record has no bests left to show.
    Answer(QMessageBox::Yes);
    m_dialog->OpenStatistics();
    m_dialog->StatsPage()->Button(CStatsPage::ID_CLEAR)->click();
    EXPECT_EQ(box.Shown(), bestsbox::Bests{});
}

// A record it cannot read: every game plays, the player is told once a run,
// and nothing is written over it or beside it.
TEST_F(StatsWindowTest, PlaysOnBesideARecordItCannotRead) {
    WriteFile(RecordPath(), "kelvora games 1\nbroken\n");
    int told = 0;
    for (int game = 0; game < 2; ++game) {
        StartAt(ComputerLevel::Normal);
        PlayOut();
        for (const std::string& text : TakeShown()) {
            told += text.find(RECORD_FILE_NAME) != std::string::npos ? 1 : 0;
        }
        m_dialog->SaveDialog().hide();
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(FileBytes(RecordPath()), "kelvora games 1\nbroken\n");
    for (const std::string& name : NamesIn(std::filesystem::current_path())) {
        EXPECT_TRUE(name == RECORD_FILE_NAME || !name.starts_with(RECORD_FILE_NAME)) << name;
    }
}

} // namespace
