// The command line and where a run keeps its champions table.
#include "case_name.h"
#include "commandline.h"
#include "fresh_directory.h"
#include "kelvora.h"
#include "kelvoradlg.h"
#include "quiet_network.h"
#include "scoped_variable.h"
#include "scripted_boxes.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One command line and what ReadCommandLine must make of it. The last two fields have defaults, so
// a row names them only when a language matters.
struct CommandLineCase {
    std::string name;
    QStringList arguments;
    // None when the run goes on to start the game; 0 after the help or the version, 2 after a
    // mistake.
    std::optional<int> exitStatus;
    // None when no option chose a folder, and also in the rows whose run ends at once.
    std::optional<std::string> tableFolder;
    QString textHas; // for a run that ends at once
    // The desktop's language, and the one the run speaks (none: the desktop's).
    QString desktop = "en";
    QString language = "";
};

// googletest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CommandLineCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {
protected:
    // The Version row's expected text, "kelvora 9.8\n", is made of these two values, so change
    // them together.
    void SetUp() override {
        QCoreApplication::setApplicationName("kelvora");
        QCoreApplication::setApplicationVersion("9.8");
    }
    // Fixes the base folder that the UserData row expects to see in "/data/home/kelvora", whatever
    // the environment of the person running the tests. As a member it is set before SetUp and
    // lasts through the test body.
    const ScopedVariable m_dataHome{"XDG_DATA_HOME", "/data/home"};
};

TEST_P(CommandLineTest, AsksForWhatItSays) {
    const CommandLineCase& row = GetParam();
    const StartRequest request =
        ReadCommandLine(QStringList{"kelvora"} + row.arguments, row.desktop);
    EXPECT_EQ(request.exitStatus, row.exitStatus);
    EXPECT_EQ(request.tableFolder, row.tableFolder);
    // Every string contains the empty one, so a row whose textHas is "" checks nothing here.
    EXPECT_TRUE(request.text.contains(row.textHas)) << request.text.toStdString();
    // The Russian row names "ru" over an "en" desktop, so "ru" is expected; DesktopRussian names
    // none and falls back to its desktop. EnglishHelpOnRussian also names none although its help
    // is in English: it ends with 0, so neither check that uses spoken applies to it.
    const QString spoken = row.language.isEmpty() ? row.desktop : row.language;
    if (!request.exitStatus) {
        EXPECT_EQ(request.language, spoken);
    }
    // Two languages are enough here, because the rows that end with a mistake speak either English
    // or Russian. A row with a mistake in another language would need its own word.
    const QString usage = spoken == "ru" ? "Использование:" : "Usage:";
    // A run that starts has no status and counts as 0, so it is left out along with the help and
    // the version.
    if (request.exitStatus.value_or(0) != 0) {
        EXPECT_TRUE(request.text.contains(usage)) << "a mistake shows the usage";
    }
}

// The help and a mistake in each language, Qt's own words of the usage included.
struct SpokenHelp {
    // The code as it is given to --lang.
    QString language;
    QString usage;         // Qt's "Usage: %1"
    QString options;       // and its "[options]" after the program's name
    QString helpOption;    // the game's own description of --help
    QString unknownOption; // Qt's message on an unknown option
};

const SpokenHelp SPOKEN_HELP[] = {
    {"en", "Usage:", "[options]", "Print this help and exit.", "Unknown option 'bogus'."},
    {"ru", "Использование:", "[параметры]", "Показать эту справку и выйти.",
     "Неизвестный параметр «bogus»."},
    {"uk", "Використання:", "[параметри]", "Показати цю довідку й вийти.",
     "Невідомий параметр «bogus»."},
    {"be", "Выкарыстанне:", "[параметры]", "Паказаць гэту даведку і выйсці.",
     "Невядомы параметр «bogus»."},
    {"kk", "Қолданылуы:", "[параметрлер]", "Осы анықтаманы көрсетіп, шығу.",
     "Белгісіз параметр: «bogus»."},
    {"pl", "Użycie:", "[opcje]", "Wypisz tę pomoc i zakończ.", "Nieznana opcja „bogus”."},
    {"de", "Aufruf:", "[Optionen]", "Diese Hilfe ausgeben und beenden.",
     "Unbekannte Option „bogus“."},
    {"fr", "Utilisation\u00a0:", "[options]", "Afficher cette aide et quitter.",
     "Option inconnue «\u00a0bogus\u00a0»."},
    {"es", "Uso:", "[opciones]", "Mostrar esta ayuda y salir.", "Opción desconocida «bogus»."},
    {"it", "Uso:", "[opzioni]", "Mostra questo aiuto ed esce.", "Opzione sconosciuta «bogus»."},
    {"pt_BR", "Uso:", "[opções]", "Mostra esta ajuda e sai.", "Opção desconhecida “bogus”."},
};

// The desktop is "en" throughout, so any other language in the text can only come from --lang. The
// option is given once as two arguments and once joined with "=", which covers both spellings for
// each language.
TEST(SpokenCommandLineTest, HelpAndMistakesSpeakTheLanguageAskedFor) {
    for (const SpokenHelp& row : SPOKEN_HELP) {
        const StartRequest help = ReadCommandLine({"kelvora", "--lang", row.language, "-h"}, "en");
        // The help opens with the usage, whereas a mistake below opens with its message and has
        // the usage somewhere after it.
        EXPECT_TRUE(help.text.startsWith(row.usage))
            << row.language.toStdString() << ": " << help.text.toStdString();
        EXPECT_TRUE(help.text.contains(row.options))
            << row.language.toStdString() << ": " << help.text.toStdString();
        EXPECT_TRUE(help.text.contains(row.helpOption))
            << row.language.toStdString() << ": " << help.text.toStdString();
        const StartRequest mistake =
            ReadCommandLine({"kelvora", "--lang=" + row.language, "--bogus"}, "en");
        EXPECT_TRUE(mistake.text.startsWith(row.unknownOption))
            << row.language.toStdString() << ": " << mistake.text.toStdString();
        EXPECT_TRUE(mistake.text.contains(row.usage))
            << row.language.toStdString() << ": " << mistake.text.toStdString();
    }
}

// An option's name is the same in every language, so finding it shows that the list of options was
// printed, without tying the row to a translated sentence.
const QString USAGE = "--user-data";

// The values of a row are name, arguments, exit status, table folder, text, desktop and language.
// UnknownBeforeHelp pins down that a mistake wins over a help option beside it, and BothFolders
// that the two folder options exclude each other.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        CommandLineCase{"Nothing", {}, std::nullopt, std::nullopt, ""},
        CommandLineCase{"Help", {"--help"}, 0, std::nullopt, USAGE},
        CommandLineCase{"ShortHelp", {"-h"}, 0, std::nullopt, USAGE},
        CommandLineCase{"Version", {"--version"}, 0, std::nullopt, "kelvora 9.8\n"},
        CommandLineCase{"DataDir", {"--data-dir", "/games/kv"}, std::nullopt, "/games/kv", ""},
        CommandLineCase{"DataDirJoined", {"--data-dir=/games/kv"}, std::nullopt, "/games/kv", ""},
        CommandLineCase{"UserData", {"--user-data"}, std::nullopt, "/data/home/kelvora", ""},
        CommandLineCase{"UnknownOption", {"--bogus"}, 2, std::nullopt, "bogus"},
        CommandLineCase{"UnknownBeforeHelp", {"--bogus", "--help"}, 2, std::nullopt, "bogus"},
        CommandLineCase{"DataDirWithoutFolder", {"--data-dir"}, 2, std::nullopt, "data-dir"},
        CommandLineCase{"BothFolders", {"--user-data", "--data-dir", "/x"}, 2, std::nullopt, ""},
        CommandLineCase{"Argument", {"table"}, 2, std::nullopt, "table"},
        CommandLineCase{"Russian", {"--lang", "ru"}, std::nullopt, std::nullopt, "", "en", "ru"},
        CommandLineCase{"English", {"--lang=en"}, std::nullopt, std::nullopt, "", "ru", "en"},
        CommandLineCase{"DesktopRussian", {}, std::nullopt, std::nullopt, "", "ru"},
        CommandLineCase{"UnknownLanguage",
                        {"--lang", "nl"},
                        2,
                        std::nullopt,
                        "'nl'; it speaks be, de, en, es, fr, it, kk, pl, pt_BR, ru, uk"},
        CommandLineCase{"UnknownLanguageOnRussian",
                        {"--lang", "xx"},
                        2,
                        std::nullopt,
                        "«xx»; её языки: be, de, en, es, fr, it, kk, pl, pt_BR, ru, uk",
                        "ru"},
        CommandLineCase{
            "Portuguese", {"--lang", "pt_BR"}, std::nullopt, std::nullopt, "", "en", "pt_BR"},
        CommandLineCase{
            "GermanOnKazakh", {"--lang=de"}, std::nullopt, std::nullopt, "", "kk", "de"},
        CommandLineCase{"HelpOnRussian", {"--help"}, 0, std::nullopt, "Показать эту справку", "ru"},
        CommandLineCase{"EnglishHelpOnRussian",
                        {"--lang", "en", "-h"},
                        0,
                        std::nullopt,
                        "Print this help",
                        "ru"},
        CommandLineCase{"RussianMistake",
                        {"--lang", "ru", "x"},
                        2,
                        std::nullopt,
                        "Лишний аргумент «x»",
                        "en",
                        "ru"}),
    CaseName());

// A whole run of the program in a fresh directory, ended as soon as its
// window is up, with message boxes recorded instead of shown.
class TableFolderTest : public testing::Test {
protected:
    // Runs the program with the table folder, where a won game's row is
    // offered; tells whether it held a table.
    bool Run(const std::optional<std::string>& folder) {
        CKelvoraApp app(folder, testsupport::QuietNetwork());
        bool held = false;
        // A zero timer fires only from a running event loop, so it is queued before InitInstance
        // and does its work once the loop turns. The references to app and held stay valid because
        // both live until Run returns.
        QTimer::singleShot(0, [&app, &held] {
            // Asked first, while the window still exists and before a row is offered.
            held = app.MainWindow()->HoldsDataFile();
            // ROW_AND_NOTE counts on a name of two letters.
            app.MainWindow()->InsertChampion("ab");
            app.MainWindow()->DestroyWindow();
        });
        app.InitInstance();
        return held;
    }

    // file_size throws for a missing file; with 0 instead, a table that was not written shows up
    // as an ordinary failed comparison.
    static std::uintmax_t Size(const fs::path& file) {
        return fs::exists(file) ? fs::file_size(file) : 0;
    }

    // The file of the one row "ab" with its rating: 2 + 4 bytes, then the note.
    static constexpr std::uintmax_t ROW_AND_NOTE = 6 + 96;

    // Must stay above m_directory, which refers into it. The test without a folder finds its table
    // here, so this has to be the current directory while a test runs.
    testsupport::FreshDirectory m_fresh{"/tmp/kelvora-start-XXXXXX"};
    const fs::path& m_directory = m_fresh.Path();
    testsupport::ScriptedBoxes m_boxes;
};

TEST_F(TableFolderTest, WithoutAFolderTheTableLivesInTheCurrentDirectory) {
    EXPECT_TRUE(Run(std::nullopt));
    // 6 + 96 = 102 bytes: one row and one note, so a row written twice would fail too.
    EXPECT_EQ(Size(m_directory / "Data.dat"), ROW_AND_NOTE);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(TableFolderTest, AMissingFolderIsCreatedAndHoldsTheTable) {
    // Neither "share" nor "kelvora" exists yet, so both levels have to be created.
    const fs::path folder = m_directory / "share" / "kelvora";
    EXPECT_TRUE(Run(folder.string()));
    EXPECT_EQ(Size(folder / "Data.dat"), ROW_AND_NOTE);
    // The folder asked for takes the place of the current directory; nothing is written to both.
    EXPECT_FALSE(fs::exists(m_directory / "Data.dat"));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Once at start-up, and not again when a won game's row is offered.
TEST_F(TableFolderTest, AFolderThatCannotBeMadePlaysWithoutTheTableAndSaysSoOnce) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the first run. A regular file named "share" then keeps "share/kelvora" from being
    // created.
    std::ofstream(m_directory / "share") << "a file in the way";
    const fs::path folder = m_directory / "share" / "kelvora";
    // An empty string is a folder that was given but cannot be used, unlike std::nullopt, which
    // means the current directory.
    for (const std::string& unusable : {folder.string(), std::string()}) {
        // The boxes of both passes gather in m_boxes, so only those past this count belong to the
        // current run: the first pass starts at 0, the second at 1.
        const std::size_t before = m_boxes.Boxes().size();
        EXPECT_FALSE(Run(unusable));
        const QStringList shown = m_boxes.Texts().mid(static_cast<qsizetype>(before));
        // An assertion that stops the test, since shown[0] is read next.
        ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown[0].contains(QString::fromStdString("«" + unusable + "»")));
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8("не сохраняется")));
    }
    // Neither run may fall back to the current directory.
    EXPECT_FALSE(fs::exists(m_directory / "Data.dat"));
}

} // namespace
