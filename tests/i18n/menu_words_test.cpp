// The menu pictures' words, laid out as the art generator paints them in
// each language: every line stays on its plaque, clear of the motif and of
// the other line, at a size that can still be read, and says what the
// button's name says to a screen reader.
#include "art.h"
#include "language.h"
#include "lettering.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <array>

namespace {

// The plaque's rim and the highlight inside it take this much of its edge.
constexpr qreal RIM = 2;
// The least letter size in pixels of the natural-size picture, a pixel less
// than the window's own text.
constexpr qreal LEGIBLE_LETTER_SIZE = 11;

TEST(MenuWordsTest, EveryLineStaysOnItsPlaqueClearOfTheMotifAndLegible) {
    ASSERT_TRUE(artgen::LoadDejaVuFonts());
    const std::vector<artgen::MenuButtonWords> buttons = artgen::LaidOutMenuButtonWords();
    ASSERT_GE(buttons.size(), 4u * 11);
    for (const artgen::MenuButtonWords& button : buttons) {
        const std::string picture =
            button.folder.toStdString() + "/" + std::to_string(button.id) + ".jpg";
        const QRectF inside = button.plaque.adjusted(RIM, RIM, -RIM, -RIM);
        for (size_t i = 0; i < button.lines.size(); ++i) {
            const QRectF& line = button.lines[i];
            EXPECT_TRUE(inside.contains(line))
                << picture << ": line " << i << " from " << line.left() << "," << line.top()
                << " to " << line.right() << "," << line.bottom() << " runs past " << inside.left()
                << "," << inside.top() << " to " << inside.right() << "," << inside.bottom();
            EXPECT_FALSE(line.intersects(button.motif)) << picture << ": line " << i;
            for (size_t j = i + 1; j < button.lines.size(); ++j) {
                EXPECT_FALSE(line.intersects(button.lines[j]))
                    << picture << ": lines " << i << " and " << j;
            }
        }
        EXPECT_GE(button.smallestLetterSize, LEGIBLE_LETTER_SIZE) << picture;
    }
}

// The menu buttons' names in the order of the pictures' looks.
constexpr std::array<const char*, 4> BUTTON_NAMES = {"Ships", "Network", "One player", "Help"};

TEST(MenuWordsTest, EachLanguagesPicturesSayTheButtonsNames) {
    const std::vector<artgen::MenuButtonWords> buttons = artgen::LaidOutMenuButtonWords();
    for (const QString& language : i18n::AvailableLanguages()) {
        const QString folder = language == QLatin1String(i18n::OWN_LANGUAGE)
                                   ? QStringLiteral("image")
                                   : language.section('_', 0, 0) + QStringLiteral("/image");
        const i18n::Translation translation(language);
        std::vector<QString> painted;
        for (const artgen::MenuButtonWords& button : buttons) {
            if (button.folder == folder) {
                painted.push_back(button.texts.join(' '));
            }
        }
        ASSERT_EQ(painted.size(), BUTTON_NAMES.size())
            << language.toStdString() << " has no pictures";
        for (size_t i = 0; i < BUTTON_NAMES.size(); ++i) {
            EXPECT_EQ(painted[i].toLower(),
                      QCoreApplication::translate("MenuButtons", BUTTON_NAMES[i]).toLower())
                << language.toStdString();
        }
    }
}

} // namespace
