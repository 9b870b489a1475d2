// Which language a run speaks, what a Translation installs, and the pictures
// with words each language shows.
#include "language.h"
#include "resources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <gtest/gtest.h>

#include <array>

namespace {

struct DesktopCase {
    const char* what;
    QStringList uiLanguages;
    QString spoken;
};

const QStringList AVAILABLE = {"en", "ru"};

const DesktopCase DESKTOP_CASES[] = {
    {"an English desktop", {"en-US", "en-Latn-US", "en"}, "en"},
    {"a Russian desktop", {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru"},
    {"a C or POSIX locale", {"C"}, "ru"},
    {"no language at all", {}, "ru"},
    {"a language Kelvora lacks", {"de-DE", "de-Latn-DE", "de"}, "en"},
    {"LANGUAGE naming a lacking one first", {"de", "de-DE", "ru", "ru-RU"}, "ru"},
    {"LANGUAGE=en over a C locale", {"en", "en-Latn-US", "en-US"}, "en"},
    {"the underscore form", {"ru_UA"}, "ru"},
    {"capitals", {"EN-GB"}, "en"},
};

TEST(LanguageTest, TheFirstDesktopLanguageKelvoraHasElseRussianOnCElseEnglish) {
    for (const DesktopCase& c : DESKTOP_CASES) {
        EXPECT_EQ(i18n::ChooseLanguage(c.uiLanguages, AVAILABLE), c.spoken) << c.what;
    }
}

TEST(LanguageTest, SpeaksEnglishAndEachBuiltInTranslation) {
    EXPECT_EQ(i18n::AvailableLanguages(), AVAILABLE);
}

// A text of the game and one of Qt's own, in the language spoken now.
QString GameText() {
    return QCoreApplication::translate("MessageBox", "Yes");
}
QString QtText() {
    return QCoreApplication::translate("QLineEdit", "&Undo");
}

TEST(LanguageTest, AnInnerTranslationStandsInForTheOuterUntilItGoes) {
    // The test binary speaks Russian throughout.
    ASSERT_EQ(GameText(), "Да");
    ASSERT_EQ(QtText(), "&Отменить действие") << "is qt6-translations-l10n installed?";
    {
        const i18n::Translation english("en");
        EXPECT_EQ(GameText(), "Yes");
        EXPECT_EQ(QtText(), "&Undo");
        EXPECT_EQ(QLocale().language(), QLocale::English);
        {
            const i18n::Translation russian("ru");
            EXPECT_EQ(GameText(), "Да");
        }
        EXPECT_EQ(GameText(), "Yes") << "the outer one is back";
    }
    EXPECT_EQ(GameText(), "Да");
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
}

QImage MenuPicture(int id, int scale) {
    const std::optional<QByteArray> bytes = platform::LoadImageResource(id, scale);
    if (!bytes) {
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(*bytes);
    return QImageReader(&buffer).read();
}

// The menu buttons' pictures, normal and lit.
constexpr std::array<int, 8> MENU_PICTURES = {165, 166, 167, 168, 169, 170, 176, 177};

TEST(LanguageTest, TheMenuPicturesHaveTheirWordsInTheLanguageAtEveryScale) {
    for (const int id : MENU_PICTURES) {
        for (const int scale : {1, 2, 3}) {
            const QImage russian = MenuPicture(id, scale);
            ASSERT_FALSE(russian.isNull()) << id << "@" << scale;
            const i18n::Translation english("en");
            const QImage inEnglish = MenuPicture(id, scale);
            EXPECT_EQ(inEnglish.size(), russian.size()) << id << "@" << scale;
            EXPECT_NE(inEnglish, russian) << id << "@" << scale << " has no English words";
            const i18n::Translation german("de");
            EXPECT_EQ(MenuPicture(id, scale), russian)
                << id << "@" << scale << ": a language without pictures shows the game's own";
        }
    }
}

} // namespace
