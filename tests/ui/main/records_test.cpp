// The champions table in the running game: the name dialog offered after a
// win, the rows it adds, Data.dat on the disk (Windows-1251 bytes), the file
// read back by a fresh main window, and other copies in the same directory.
#include "boardtext.h"
#include "case_name.h"
#include "champions_writer.h"
#include "child_process.h"
#include "game_ends.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// A missing file gives an empty string just as an empty one does: the stream fails to open and the
// iterators meet at once. A check against "" doesn't tell the two apart.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string DataFileBytes() {
    return FileBytes(CHAMPIONS_FILE_NAME);
}

ChampionRows DataFileRows() {
    return DecodeChampions(DataFileBytes());
}

Strings ShownRows(const CKelvoraDlg& window) {
    Strings rows;
    for (int i = 0; i < window.ChampionsList().Count(); ++i) {
        rows.push_back(window.ChampionsList().Line(i).toStdString());
    }
    return rows;
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Types text into widget key by key, as a keyboard with that layout would.
void Type(QWidget& widget, const QString& text) {
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    }
}

// Presses keys as a player does: at the window, which hands them to whatever
// has the focus in it.
void Press(QWidget& window, const QString& text) {
    for (const QChar letter : text) {
        // A button with the focus takes Key_Space as a press, so the space carries its real key
        // code: if the dialog opened with the focus on a button, the tests would notice. Letters
        // need just their text.
        const Qt::Key key = letter == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, QString(letter),
                            Qt::NoModifier);
    }
}

void PressEnter(QWidget& window) {
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
}

// Twice the centre, so that odd sizes compare exactly.
QPoint DoubleCentre(const QRect& r) {
    return QPoint(2 * r.x() + r.width(), 2 * r.y() + r.height());
}

class RecordsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The fleet comes first: without it the Single command brings up a box instead of a game.
        // The texts shown up to here are then taken away, so that later checks see just those of
        // their own steps.
        PlaceFleetByHand();
        m_dialog->OnMenuCommand(MenuCommand::Single);
        TakeShown();
    }

    // Ends a game as won, with hits of the player's shots having hit.
    void WinWith(CKelvoraDlg& window, int hits, int shots) {
        // The rating that results is hits * 100 / shots with the fraction dropped: 7 of 9 gives
        // 77, 2 of 5 gives 40, 1 of 14 gives 7.
        testsupport::WinAgainstTheComputer(window, hits, shots);
    }
    void WinWith(int hits, int shots) { WinWith(*m_dialog, hits, shots); }

    static CSaveDialog& NameDialog(CKelvoraDlg& window) { return window.SaveDialog(); }
    CSaveDialog& NameDialog() { return NameDialog(*m_dialog); }
    QLineEdit& NameField() { return *NameDialog().Edit(CSaveDialog::ID_NAME_EDIT); }

    // Types name over the field's text and presses OK with the mouse.
    static void Confirm(CKelvoraDlg& window, const QString& name) {
        CSaveDialog& dialog = NameDialog(window);
        ASSERT_TRUE(dialog.isVisible());
        dialog.Edit(CSaveDialog::ID_NAME_EDIT)->setText(name);
        QPushButton* ok = dialog.Button(platform::IDOK);
        testsupport::MouseClick(ok, ok->rect().center());
        // OK closes the dialog even when the table can't take the row, so this also holds in the
        // tests where the result is refused.
        EXPECT_FALSE(dialog.isVisible());
    }
    void Confirm(const QString& name) { Confirm(*m_dialog, name); }

    void ExpectCentredOverTheWindow() {
        const QRect main = m_dialog->GetWindowRect();
        // Both centres are doubled, so the offset is doubled too and the 1 allowed below is half a
        // pixel. That much is unavoidable when one width is odd and the other even: a window at x
        // 140, 483 wide, has the doubled centre 763, which no even width can match.
        const QPoint offset = DoubleCentre(NameDialog().frameGeometry()) - DoubleCentre(main);
        EXPECT_LE(std::abs(offset.x()), 1) << "main window " << main.x() << "," << main.width();
        EXPECT_LE(std::abs(offset.y()), 1) << "main window " << main.y() << "," << main.height();
    }

    // The main window replaced by a new one in the same directory.
    void ReopenWindow() {
        // The order matters: the shutdown lets Data.dat go, and reset removes the old window
        // before the new one is built. With make_unique assigned straight over it, the old object
        // would still be alive while the new one was constructed.
        m_dialog->DestroyWindow();
        m_dialog.reset();
        m_dialog = std::make_unique<CKelvoraDlg>(testsupport::QuietNetwork());
        m_dialog->OnInitDialog();
    }
};

TEST_F(RecordsTest, AWinByClicksOffersTheDialogAndEnterStoresTheRowAtOnce) {
    m_dialog->MoveWindow(QRect(140, 90, 483, 335));
    QApplication::processEvents();
    EXPECT_FALSE(NameDialog().isVisible());
    // Only decks are shot, so every shot hits and the rating is 100.
    CField& enemy = m_dialog->EnemyField();
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
        const QPoint point((cell % BOARD_SIZE) * CELL_PIXELS + 10,
                           (cell / BOARD_SIZE) * CELL_PIXELS + 10);
        if (enemy.Board().Cell(cell % BOARD_SIZE, cell / BOARD_SIZE) == CELL_DECK) {
            testsupport::MouseMove(&enemy, point);
            testsupport::MouseClick(&enemy, point);
        }
    }
    EXPECT_EQ(TakeShown(), Strings{"Поздаравляю. Ты выйграл. :-))) Твой рейтинг: 100"});
    ASSERT_TRUE(NameDialog().isVisible());
    ExpectCentredOverTheWindow();

    Type(NameField(), QStringLiteral("Иван"));
    QTest::keyClick(&NameField(), Qt::Key_Return);
    EXPECT_FALSE(NameDialog().isVisible());
    EXPECT_EQ(ShownRows(*m_dialog), Strings{"Иван 100"});
    // The name in Windows-1251, 0x0B, the digits 10 and 0, the last end byte, the note.
    const std::string bytes = DataFileBytes();
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xC8\xE2\xE0\xED\x0B\x0A\x0D\x0C", 8));
    EXPECT_EQ(bytes.size(), 8 + CHAMPIONS_NOTE_BYTES);
    EXPECT_EQ(DataFileRows(), (ChampionRows{{"\xC8\xE2\xE0\xED 100", 100}}));
}

TEST_F(RecordsTest, ANameWithASpaceTypedIntoTheDialogIsKeptWholeAcrossARestart) {
    WinWith(7, 9);
    ASSERT_TRUE(NameDialog().isVisible());
    Press(NameDialog(), QStringLiteral("Капитан Немо"));
    PressEnter(NameDialog());
    EXPECT_FALSE(NameDialog().isVisible());
    EXPECT_EQ(ShownRows(*m_dialog), Strings{"Капитан Немо 77"});
    // The whole name, 0x0B, the digits 7 and 7, the last end byte, the note:
    // a record of the old layout that any reader of it takes whole.
    EXPECT_EQ(DataFileBytes(), "\xCA\xE0\xEF\xE8\xF2\xE0\xED \xCD\xE5\xEC\xEE\x0B\x07\x07\x0C" +
                                   EncodeChampions({}));

    ReopenWindow();
    EXPECT_EQ(ShownRows(*m_dialog), Strings{"Капитан Немо 77"});
}

struct FirstKeyCase {
    std::string name;
    QString keys;    // pressed at the dialog as soon as it is up again
    bool pressEnter; // and then Enter
    Strings rows;    // the table afterwards
    QString field;   // what the name field then holds
};

class FirstKeyTest : public RecordsTest, public ::testing::WithParamInterface<FirstKeyCase> {};

// Two wins are needed: the first stores "Пётр" with 77, and the second, 1 of 2 for 50, brings the
// dialog up with that name already in the field. As the whole name is selected, the first key
// replaces it, while Enter alone accepts it.
TEST_P(FirstKeyTest, TheDialogOpensWithTheLastNameSelectedInTheField) {
    WinWith(7, 9);
    Confirm(QStringLiteral("Пётр"));
    m_dialog->OnMenuCommand(MenuCommand::Single);
    WinWith(1, 2);
    ASSERT_TRUE(NameDialog().isVisible());
    EXPECT_EQ(NameDialog().focusWidget(), &NameField());
    EXPECT_EQ(NameField().selectedText(), QStringLiteral("Пётр"));

    Press(NameDialog(), GetParam().keys);
    if (GetParam().pressEnter) {
        PressEnter(NameDialog());
    }
    EXPECT_EQ(NameDialog().isVisible(), !GetParam().pressEnter);
    EXPECT_EQ(ShownRows(*m_dialog), GetParam().rows);
    EXPECT_EQ(NameField().text(), GetParam().field);
}

// In the first case a space that pressed a focused OK would close the dialog and add a second row;
// instead the field holds one space and the table still has one row. EnterKeepsTheName sends
// nothing before Enter, as its string of keys is empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, FirstKeyTest,
    ::testing::Values(FirstKeyCase{"SpaceGoesIntoTheField", QStringLiteral(" "), false,
                                   Strings{"Пётр 77"}, QStringLiteral(" ")},
                      FirstKeyCase{"TypingReplacesTheName", QStringLiteral("Ян Гус"), true,
                                   Strings{"Пётр 77", "Ян Гус 50"}, QStringLiteral("Ян Гус")},
                      FirstKeyCase{"EnterKeepsTheName", QString(), true,
                                   Strings{"Пётр 77", "Пётр 50"}, QStringLiteral("Пётр")}),
    CaseName());

struct NameCase {
    std::string name;
    std::string typed; // UTF-8
    std::string shown; // the row as the panel shows it in this run
    std::string kept;  // the row as the file gives it back, in Windows-1251
};

class NameEntryTest : public RecordsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEntryTest, OkAddsTheRowToTheListAndTheFile) {
    WinWith(7, 9); // 77.7 truncates to 77
    Confirm(QString::fromStdString(GetParam().typed));
    EXPECT_EQ(ShownRows(*m_dialog), Strings{GetParam().shown});
    EXPECT_EQ(DataFileRows(), (ChampionRows{{GetParam().kept, 77}}));
}

// HundredLatin: 100 letters are cut to 99, and the list shows them with " 77". Decoded from the
// file, the text stops at 99 bytes, so " 77" is missing from it, yet the rating of the row is
// still 77. LongCyrillic: 120 letters take 240 bytes in UTF-8 but 120 in Windows-1251, and 99
// letters remain; a cut by UTF-8 bytes would leave fewer. An empty name is accepted and gives a
// row of a space and the rating.
INSTANTIATE_TEST_SUITE_P(
    Names, NameEntryTest,
    ::testing::Values(NameCase{"Cyrillic", "Иван", "Иван 77", "\xC8\xE2\xE0\xED 77"},
                      NameCase{"YoAndASecondWord", "Пётр Первый", "Пётр Первый 77",
                               "\xCF\xB8\xF2\xF0 \xCF\xE5\xF0\xE2\xFB\xE9 77"},
                      NameCase{"Empty", "", " 77", " 77"},
                      // Read back, a row keeps its first 99 bytes: the whole name.
                      NameCase{"HundredLatin", std::string(100, 'x'), std::string(99, 'x') + " 77",
                               std::string(99, 'x')},
                      // Cut by the bytes of the code page, where a letter is one byte.
                      NameCase{"LongCyrillic", Repeat("Ж", 120), Repeat("Ж", 99) + " 77",
                               std::string(99, '\xC6')}),
    CaseName());

struct CancelCase {
    std::string name;
    void (*cancel)(CSaveDialog& dialog);
};

class CancelTest : public RecordsTest, public ::testing::WithParamInterface<CancelCase> {};

// Cancelling drops the row but not the text: the field still holds the name at the next win. The
// row then added has 50, from 1 of 2; the 77 of the cancelled win is gone for good.
TEST_P(CancelTest, AddsNothingAndTheNextWinOffersTheNameAgain) {
    WinWith(7, 9);
    NameField().setText(QStringLiteral("Иван"));
    GetParam().cancel(NameDialog());
    EXPECT_FALSE(NameDialog().isVisible());
    EXPECT_TRUE(ShownRows(*m_dialog).empty());
    EXPECT_EQ(DataFileBytes(), "") << "the file is as the start left it";

    m_dialog->OnMenuCommand(MenuCommand::Single);
    WinWith(1, 2);
    ASSERT_TRUE(NameDialog().isVisible());
    EXPECT_EQ(NameField().text(), QStringLiteral("Иван"));
    Confirm(NameField().text());
    EXPECT_EQ(ShownRows(*m_dialog), Strings{"Иван 50"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelTest,
    ::testing::Values(CancelCase{"EscapeKey",
                                 [](CSaveDialog& dialog) {
                                     QTest::keyClick(dialog.Edit(CSaveDialog::ID_NAME_EDIT),
                                                     Qt::Key_Escape);
                                 }},
                      CancelCase{"CloseBox",
                                 [](CSaveDialog& dialog) {
                                     dialog.close();
                                 }}),
    CaseName());

struct RatingCase {
    std::string name;
    int hits;
    int shots;
    bool offered;
};

class OfferTest : public RecordsTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(OfferTest, OnlyARatingAboveZeroOffersTheDialog) {
    WinWith(GetParam().hits, GetParam().shots);
    EXPECT_EQ(NameDialog().isVisible(), GetParam().offered);
    EXPECT_TRUE(ShownRows(*m_dialog).empty());
}

// 1 of 101 is 0.99 percent and truncates to 0, so no name is asked for; 1 of 100 is exactly 1, the
// lowest rating that brings up the dialog.
INSTANTIATE_TEST_SUITE_P(Ratings, OfferTest,
                         ::testing::Values(RatingCase{"JustUnderOnePercent", 1, 101, false},
                                           RatingCase{"OnePercent", 1, 100, true}),
                         CaseName());

// Three wins follow one another, and the second is never confirmed: the third comes while its
// dialog is still up. The table therefore ends with 77 and 40, and the 100 of the second win, 5 of
// 5, leaves no row.
TEST_F(RecordsTest, TheFieldKeepsItsTextAndEachWinCentresTheDialogAgain) {
    WinWith(7, 9);
    Confirm(QStringLiteral("Пётр"));

    // A wider window somewhere else: the next win centres the dialog over it.
    m_dialog->OnMenuCommand(MenuCommand::Single);
    m_dialog->MoveWindow(QRect(200, 150, 483, 335));
    testsupport::MouseClick(m_dialog.get(), QPoint(420, 10)); // opens the side panel
    QApplication::processEvents();
    // The side panel adds 150 pixels to the 483. If it didn't open, the centring would be checked
    // against the old width, so the test stops here.
    ASSERT_EQ(m_dialog->width(), 633);
    WinWith(5, 5);
    ASSERT_TRUE(NameDialog().isVisible());
    EXPECT_EQ(NameField().text(), QStringLiteral("Пётр"));
    ExpectCentredOverTheWindow();

    // A win while the dialog is still up: centred again, the typing kept.
    QTest::keyClick(&NameField(), Qt::Key_End);
    // The End key before this drops the selection; otherwise the first letter would replace "Пётр"
    // instead of following it.
    Type(NameField(), QStringLiteral("ович"));
    m_dialog->MoveWindow(QRect(20, 30, 633, 335));
    QApplication::processEvents();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    WinWith(2, 5);
    ASSERT_TRUE(NameDialog().isVisible());
    EXPECT_EQ(NameField().text(), QStringLiteral("Пётрович"));
    ExpectCentredOverTheWindow();
    Confirm(NameField().text());
    EXPECT_EQ(ShownRows(*m_dialog), (Strings{"Пётр 77", "Пётрович 40"}));
}

struct NewGameCase {
    std::string name;
    std::int16_t shotAt; // the cell the first shot of the new game goes to, or 0 for none
};

class NewGameBeforeOkTest : public RecordsTest,
                            public ::testing::WithParamInterface<NewGameCase> {};

// The rating belongs to the win, not to the board as it stands when OK is pressed. Worked out from
// the new game's board, it would be 0 after one miss and 100 after one hit; the row must say 77 in
// each case.
TEST_P(NewGameBeforeOkTest, TheRowGetsTheRatingOfTheGameThatWasWon) {
    WinWith(7, 9);
    m_dialog->OnMenuCommand(MenuCommand::Single);
    ASSERT_EQ(m_dialog->Controller().Mode(), GameMode::VsComputer);
    CField& enemy = m_dialog->EnemyField();
    // A shotAt of 0 fails the condition at once, so no cell is looked at. Otherwise the first cell
    // with that value is shot, and the break keeps it to a single shot.
    for (int cell = 0; GetParam().shotAt != 0 && cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
        if (enemy.Board().Cell(cell % BOARD_SIZE, cell / BOARD_SIZE) == GetParam().shotAt) {
            enemy.PressCell(cell % BOARD_SIZE, cell / BOARD_SIZE);
            break;
        }
    }
    ASSERT_EQ(enemy.Board().Shots(), GetParam().shotAt != 0 ? 1 : 0);
    Confirm(QStringLiteral("Иван"));
    EXPECT_EQ(ShownRows(*m_dialog), Strings{"Иван 77"});
    EXPECT_EQ(DataFileRows(), (ChampionRows{{"\xC8\xE2\xE0\xED 77", 77}}));
}

INSTANTIATE_TEST_SUITE_P(FirstShots, NewGameBeforeOkTest,
                         ::testing::Values(NewGameCase{"NoShotYet", 0},
                                           NewGameCase{"AMiss", CELL_WATER},
                                           NewGameCase{"AHit", CELL_DECK}),
                         CaseName());

TEST_F(RecordsTest, AFreshWindowShowsTheTableTheLastOneWrote) {
    struct Win {
        const char* name;
        int hits;
        int shots;
    };
    // The wins are entered as 77, 100, 40 and 7, so the order expected after the reopening, from
    // 100 down to 7, comes from the ratings and not from the order of entry. The empty name shows
    // that such a row survives the file.
    for (const Win& win :
         {Win{"Иван", 7, 9}, Win{"Пётр Первый", 5, 5}, Win{"", 2, 5}, Win{"Ёж", 1, 14}}) {
        m_dialog->OnMenuCommand(MenuCommand::Single);
        WinWith(win.hits, win.shots);
        Confirm(QString::fromUtf8(win.name));
    }
    ReopenWindow();
    // Read back, a row is its whole name and at least two rating digits.
    EXPECT_EQ(ShownRows(*m_dialog), (Strings{"Пётр Первый 100", "Иван 77", " 40", "Ёж 07"}));

    // The ratings came back too: a new row of 50 goes in between 77 and 40.
    WinWith(1, 2);
    Confirm(QStringLiteral("Лена"));
    EXPECT_EQ(ShownRows(*m_dialog),
              (Strings{"Пётр Первый 100", "Иван 77", "Лена 50", " 40", "Ёж 07"}));
    EXPECT_EQ(DataFileRows(), (ChampionRows{{"\xCF\xB8\xF2\xF0 \xCF\xE5\xF0\xE2\xFB\xE9 100", 100},
                                            {"\xC8\xE2\xE0\xED 77", 77},
                                            {"\xCB\xE5\xED\xE0 50", 50},
                                            {" 40", 40},
                                            {"\xA8\xE6 07", 7}}));
}

const std::string TABLE_HELD_ELSEWHERE =
    "Таблица чемпионов занята другой запущенной копией игры. Результат не сохранён.";

// The file belongs to one window at a time, even within one process. The second window asks for it
// again when it has a row to keep; once it gets it, it must take in the rows written meanwhile
// before it adds its own, or its save would lose them.
TEST_F(RecordsTest, ASecondWindowKeepsNoRowWhileTheFirstHoldsTheFileAndTakesItOnceItIsGone) {
    WinWith(7, 9);
    Confirm(QStringLiteral("Иван"));
    const std::string written = DataFileBytes();
    TakeShown();

    auto second = std::make_unique<CKelvoraDlg>(testsupport::QuietNetwork());
    second->OnInitDialog();
    EXPECT_FALSE(second->HoldsDataFile());
    EXPECT_TRUE(ShownRows(*second).empty());
    // 1 of 1 is a rating of 100, so this row would stand at the top if it were kept.
    WinWith(*second, 1, 1);
    TakeShown();
    Confirm(*second, QStringLiteral("Чужой"));
    EXPECT_EQ(TakeShown(), Strings{TABLE_HELD_ELSEWHERE});
    EXPECT_TRUE(ShownRows(*second).empty()) << "a row that would not be kept is shown";
    EXPECT_EQ(DataFileBytes(), written);

    // The first window goes; the second takes the file at its next row.
    m_dialog->OnMenuCommand(MenuCommand::Single);
    // This row is written after the second window opened, so the second can know it only by
    // reading the file when it takes it over.
    WinWith(1, 2);
    Confirm(QStringLiteral("Лена"));
    m_dialog->DestroyWindow();
    TakeShown();
    WinWith(*second, 1, 4);
    TakeShown();
    Confirm(*second, QStringLiteral("Чужой"));
    EXPECT_TRUE(TakeShown().empty()) << "only the win was told";
    EXPECT_TRUE(second->HoldsDataFile());
    // The first "Чужой", refused with 100, doesn't come back: just the new win, 1 of 4 for 25, is
    // added.
    EXPECT_EQ(ShownRows(*second), (Strings{"Иван 77", "Лена 50", "Чужой 25"}));
    EXPECT_EQ(DataFileRows(), (ChampionRows{{"\xC8\xE2\xE0\xED 77", 77},
                                            {"\xCB\xE5\xED\xE0 50", 50},
                                            {"\xD7\xF3\xE6\xEE\xE9 25", 25}}));
    second->DestroyWindow();
}

// A link is refused rather than followed. Afterwards the link must still be a link, since a save
// that puts a new file in place would replace it, and the target must hold its old bytes, since a
// save through the link would change them.
TEST_F(RecordsTest, ALinkUnderTheNameIsATableThatCannotBeOpenedAndItsTargetIsNeverWritten) {
    const std::string target = "someone else's file";
    std::ofstream("target", std::ios::binary) << target;
    std::filesystem::remove(CHAMPIONS_FILE_NAME); // the window holding it writes nothing
    std::filesystem::create_symlink("target", CHAMPIONS_FILE_NAME);
    ReopenWindow();
    EXPECT_FALSE(m_dialog->HoldsDataFile());

    PlaceFleetByHand();
    m_dialog->OnMenuCommand(MenuCommand::Single);
    TakeShown();
    WinWith(7, 9);
    TakeShown();
    Confirm(QStringLiteral("Иван"));
    EXPECT_EQ(TakeShown(),
              Strings{"Файл таблицы чемпионов не удаётся открыть. Результат не сохранён."});
    EXPECT_TRUE(ShownRows(*m_dialog).empty());
    m_dialog->DestroyWindow();
    EXPECT_TRUE(std::filesystem::is_symlink(CHAMPIONS_FILE_NAME));
    EXPECT_EQ(FileBytes("target"), target);
}

TEST_F(RecordsTest, ASecondProcessInTheSameDirectoryLeavesTheFileAlone) {
    WinWith(7, 9);
    Confirm(QStringLiteral("Иван"));
    const std::string written = DataFileBytes();

    testsupport::ChildProcess writer(CHAMPIONS_WRITER, {"3"}, ".");
    ASSERT_TRUE(writer.Started());
    // The output is read to its end before the wait: a child blocked on a full pipe would never
    // exit.
    EXPECT_TRUE(writer.ReadToEnd(30s));
    const std::optional<int> status = writer.Wait(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    const std::string box = WRITER_BOX_PREFIX + TABLE_HELD_ELSEWHERE;
    // A box before each number shows that the writer tries for the file again with every row and
    // doesn't stop at a refusal.
    EXPECT_EQ(writer.Lines(), (Strings{box, "1", box, "2", box, "3"}));
    EXPECT_EQ(DataFileBytes(), written);
    EXPECT_EQ(ShownRows(*m_dialog), Strings{"Иван 77"});
}

// The second process adds its rows one at a time, each released by a line on its input. That fixes
// the order: row 1 is tried while this window holds the file, row 2 after the window has let it
// go.
TEST_F(RecordsTest, ASecondProcessKeepsItsRowOnlyOnceTheFirstHasQuitAndLosesNoneOfTheFirstsRows) {
    WinWith(7, 9);
    Confirm(QStringLiteral("Иван"));
    m_dialog->OnMenuCommand(MenuCommand::Single);
    WinWith(1, 2);
    Confirm(QStringLiteral("Лена"));
    const std::string written = DataFileBytes();

    testsupport::ChildProcess second(CHAMPIONS_WRITER, {"2", WRITER_PACED}, ".");
    ASSERT_TRUE(second.Started());
    ASSERT_TRUE(second.WriteLine(""));
    while (second.Lines().size() < 2 && second.ReadLine(20s)) {
    }
    EXPECT_EQ(second.Lines(), (Strings{WRITER_BOX_PREFIX + TABLE_HELD_ELSEWHERE, "1"}));
    EXPECT_EQ(DataFileBytes(), written);

    m_dialog->DestroyWindow(); // the first copy quits
    EXPECT_EQ(DataFileBytes(), written) << "the first copy had nothing more to write";
    ASSERT_TRUE(second.WriteLine(""));
    EXPECT_TRUE(second.ReadToEnd(30s));
    const std::optional<int> status = second.Wait(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(second.Lines(), (Strings{WRITER_BOX_PREFIX + TABLE_HELD_ELSEWHERE, "1", "2"}));
    // Row 1 was refused and stays away. Row 2 has the same 50 as "Лена" and goes above it, as a
    // new row does among equals. The rows of the first copy are still there, so the second must
    // have read the file before writing it.
    EXPECT_EQ(DataFileRows(), (ChampionRows{{"\xC8\xE2\xE0\xED 77", 77},
                                            {WriterRowName(2) + " 50", 50},
                                            {"\xCB\xE5\xED\xE0 50", 50}}));
}

// The table the writer holds after adding rows 1 to count: all have the same
// rating, so each new row goes on top and the oldest drops out of a full table.
ChampionRows WriterTable(long count) {
    ChampionRows rows;
    // Counts down from the newest row, which is on top: a count of 3 gives the rows 3, 2, 1.
    for (long number = count; number >= 1 && rows.size() < CHAMPIONS_MAX_ROWS; --number) {
        rows.push_back(
            {WriterRowName(number) + " " + std::to_string(WRITER_RATING), WRITER_RATING});
    }
    return rows;
}

std::string Describe(const ChampionRows& rows) {
    std::string text;
    for (const ChampionRow& row : rows) {
        text += "[" + row.text + "]";
    }
    return text;
}

// A child that is busy adding rows is killed after a random delay, 20 times over, each time in a
// directory of its own. The number it printed last tells which table the disk must hold.
TEST(ChampionsFileTest, AKillAtAnyMomentLeavesAWholeTableOnTheDisk) {
    // The seed differs from run to run and is printed with a failure, so that the same delays can
    // be tried again; what the child is doing at the kill still depends on the machine.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 30);
    for (int round = 0; round < 20; ++round) {
        // mkdtemp writes the name it chose over the X's, so the array has to be made afresh in
        // each round.
        char pattern[] = "/tmp/kelvora-kill-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string directory = pattern;
        std::string bytes;
        std::string reported;
        {
            testsupport::ChildProcess writer(CHAMPIONS_WRITER, {"1000000"}, directory);
            ASSERT_TRUE(writer.Started());
            // One row must be reported before the kill, or there might be no last line to take and
            // no table to read.
            ASSERT_TRUE(writer.ReadLine(20s)) << "round " << round << ": no row was added";
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
            writer.Kill();
            ASSERT_TRUE(writer.Wait(10s).has_value());
            // Lines printed just before the kill may still be in the pipe. Left unread, they would
            // make the reported count too low and the table on the disk seem too new.
            writer.ReadToEnd(10s);
            reported = writer.Lines().back();
            bytes = FileBytes(directory + "/" + CHAMPIONS_FILE_NAME);
        }
        std::filesystem::remove_all(directory);

        // The save under way at the kill may or may not have reached the disk.
        const long done = std::stol(reported);
        const ChampionRows rows = DecodeChampions(bytes);
        // The child may die after a save but before it prints the number: with 41 reported, the
        // disk may hold the table after row 41 or after row 42.
        EXPECT_TRUE(rows == WriterTable(done) || rows == WriterTable(done + 1))
            << "round " << round << ", " << done << " rows reported: " << Describe(rows);
        // Rows that decode well aren't enough: encoding them again must give the same bytes, which
        // catches a cut-off note or leftovers behind the table.
        EXPECT_EQ(bytes, EncodeChampions(rows)) << "round " << round << ": not a whole table";
    }
}

} // namespace
