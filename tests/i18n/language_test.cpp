// Which language a run speaks, what a Translation installs, and the pictures
// with words each language shows.
#include "language.h"
#include "resources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

struct DesktopCase {
    const char* what;
    QStringList uiLanguages;
    QString spoken;
};

const QStringList AVAILABLE = {"be", "de", "en", "es", "fr", "it", "kk", "pl", "pt_BR", "ru", "uk"};

// Each row gives the desktop's languages in order of preference and the one expected. The region
// need not match: de-AT expects de, pt-PT expects pt_BR, and ru_UA expects ru, not uk. A lacking
// language is passed over while a later one fits, so nl, nl-NL, kk expects kk.
const DesktopCase DESKTOP_CASES[] = {
    {"an English desktop", {"en-US", "en-Latn-US", "en"}, "en"},
    {"a Russian desktop", {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru"},
    {"a Ukrainian desktop", {"uk-UA", "uk-Cyrl-UA", "uk"}, "uk"},
    {"a Belarusian desktop", {"be-BY", "be-Cyrl-BY", "be"}, "be"},
    {"a Kazakh desktop", {"kk-KZ", "kk-Cyrl-KZ", "kk"}, "kk"},
    {"a Polish desktop", {"pl-PL", "pl-Latn-PL", "pl"}, "pl"},
    {"a German desktop", {"de-DE", "de-Latn-DE", "de"}, "de"},
    {"a French desktop", {"fr-FR", "fr-Latn-FR", "fr"}, "fr"},
    {"a Spanish desktop", {"es-ES", "es-Latn-ES", "es"}, "es"},
    {"an Italian desktop", {"it-IT", "it-Latn-IT", "it"}, "it"},
    {"a Brazilian desktop", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
    {"Austrian German", {"de-AT", "de-Latn-AT", "de"}, "de"},
    {"European Portuguese", {"pt-PT", "pt-Latn-PT", "pt"}, "pt_BR"},
    {"Portuguese of Portugal only", {"pt-PT"}, "pt_BR"},
    {"Canadian French", {"fr-CA"}, "fr"},
    {"Mexican Spanish", {"es_MX"}, "es"},
    {"Russian of Ukraine, the underscore form", {"ru_UA"}, "ru"},
    {"a C or POSIX locale", {"C"}, "ru"},
    {"no language at all", {}, "ru"},
    {"a language Kelvora lacks", {"nl-NL", "nl-Latn-NL", "nl"}, "en"},
    {"LANGUAGE naming a lacking one first", {"nl", "nl-NL", "kk", "kk-KZ"}, "kk"},
    {"LANGUAGE naming two it has", {"pl", "de"}, "pl"},
    {"LANGUAGE=en over a C locale", {"en", "en-Latn-US", "en-US"}, "en"},
    {"capitals", {"EN-GB"}, "en"},
    {"capitals of a regional variant", {"DE-CH"}, "de"},
};

TEST(LanguageTest, TheFirstDesktopLanguageKelvoraHasElseRussianOnCElseEnglish) {
    for (const DesktopCase& c : DESKTOP_CASES) {
        EXPECT_EQ(i18n::ChooseLanguage(c.uiLanguages, AVAILABLE), c.spoken) << c.what;
    }
}

TEST(LanguageTest, SpeaksEnglishAndEachBuiltInTranslation) {
    // Lists compare equal only in the same order, so AVAILABLE has to stay sorted as
    // AvailableLanguages returns it.
    EXPECT_EQ(i18n::AvailableLanguages(), AVAILABLE);
}

// A text of the game and one of Qt's own, in the language spoken now.
QString GameText() {
    // The lookup is made anew at each call, so the same function follows whichever translators are
    // installed at that moment. A text that none of them has comes back as its English source.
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
        // The blocks set each translation's lifetime: the inner one is destroyed before the outer,
        // and each end must bring back the language spoken before it.
        const i18n::Translation english("en");
        EXPECT_EQ(GameText(), "Yes");
        EXPECT_EQ(QtText(), "&Undo");
        // A QLocale made without arguments is the default locale, so this checks that a
        // Translation switches that too, not only the texts.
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
    // The reader opens the buffer itself. A missing resource or bytes it can't decode both end as
    // a null image, which the caller checks for.
    QBuffer buffer;
    buffer.setData(*bytes);
    return QImageReader(&buffer).read();
}

// The menu buttons' pictures, normal and lit.
constexpr std::array<int, 8> MENU_PICTURES = {165, 166, 167, 168, 169, 170, 176, 177};

TEST(LanguageTest, EachLanguageShowsMenuPicturesOfItsOwnWordsAtEveryScale) {
    for (const int id : MENU_PICTURES) {
        for (const int scale : {1, 2, 3}) {
            // Loaded before the loop installs anything, so it is the picture of the language the
            // test binary speaks. It serves as the measure of size and as the fallback expected at
            // the end.
            const QImage russian = MenuPicture(id, scale);
            ASSERT_FALSE(russian.isNull()) << id << "@" << scale;
            // Each picture is compared with those of the languages before it, so every pair meets
            // once: with 11 languages, 55 pairs for each id and scale.
            std::map<QString, QImage> shown;
            for (const QString& language : i18n::AvailableLanguages()) {
                // Gone at the end of each pass, so the languages don't pile up on one another.
                const i18n::Translation translation(language);
                const QImage picture = MenuPicture(id, scale);
                EXPECT_EQ(picture.size(), russian.size())
                    << language.toStdString() << " " << id << "@" << scale;
                for (const auto& [other, otherPicture] : shown) {
                    EXPECT_NE(picture, otherPicture)
                        << language.toStdString() << " shows " << other.toStdString() << "'s " << id
                        << "@" << scale;
                }
                // Added only after the comparisons, or the picture would be compared with itself.
                shown.emplace(language, picture);
            }
            // The fallback differs from the one for choosing a language: nl alone on a desktop
            // expects English, but a Translation made for nl leaves the Russian picture in place.
            const i18n::Translation dutch("nl");
            EXPECT_EQ(MenuPicture(id, scale), russian)
                << id << "@" << scale << ": a language without pictures shows the game's own";
        }
    }
}

} // namespace
