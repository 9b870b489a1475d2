// Letter keys named by their place on the keyboard: a native scan code gives
// its QWERTY letter whatever letter the layout types, and a window hears
// the Latin key from a Russian layout's event.
#include "physicalkey.h"
#include "window.h"

#include "case_name.h"
#include "keys.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ScanCodeCase {
    const char* name;
    unsigned scanCode;
    int letter;
};

class LetterAtScanCodeTest : public testing::TestWithParam<ScanCodeCase> {};

TEST_P(LetterAtScanCodeTest, NamesTheQwertyLetterOrNone) {
    EXPECT_EQ(platform::LetterAtScanCode(GetParam().scanCode), GetParam().letter);
}

// The ends of the three letter rows, the game's letters, and the keys next
// to the rows that are no letters.
INSTANTIATE_TEST_SUITE_P(
    Keys, LetterAtScanCodeTest,
    testing::Values(ScanCodeCase{"Q", 24, Qt::Key_Q}, ScanCodeCase{"P", 33, Qt::Key_P},
                    ScanCodeCase{"A", 38, Qt::Key_A}, ScanCodeCase{"S", 39, Qt::Key_S},
                    ScanCodeCase{"L", 46, Qt::Key_L}, ScanCodeCase{"R", 27, Qt::Key_R},
                    ScanCodeCase{"Z", 52, Qt::Key_Z}, ScanCodeCase{"M", 58, Qt::Key_M},
                    ScanCodeCase{"Tab", 23, 0}, ScanCodeCase{"LeftBracket", 34, 0},
                    ScanCodeCase{"Semicolon", 47, 0}, ScanCodeCase{"Comma", 59, 0},
                    ScanCodeCase{"Digit1", 10, 0}, ScanCodeCase{"None", 0, 0}),
    CaseName());

int Named(int key, unsigned scanCode) {
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, scanCode, 0, 0);
    return platform::PhysicalKey(event);
}

TEST(PhysicalKeyTest, ALetterKeyIsItsPlaceAndOtherKeysKeepTheirName) {
    EXPECT_EQ(Named(0x424, 38), Qt::Key_A) << "ф on the A key";
    EXPECT_EQ(Named(Qt::Key_Q, 38), Qt::Key_A) << "a French layout's A key types Q";
    EXPECT_EQ(Named(Qt::Key_R, 0), Qt::Key_R) << "a synthesised event has no native code";
    EXPECT_EQ(Named(Qt::Key_Left, 113), Qt::Key_Left);
    EXPECT_EQ(Named(Qt::Key_F2, 68), Qt::Key_F2);
}

// A window that writes down the keys it is given.
class KeyWindow : public platform::Window {
public:
    KeyWindow() : Window(nullptr, QRect(100, 100, 120, 80)) {}
    std::vector<int> heard;

protected:
    bool OnKeyDown(int key, Qt::KeyboardModifiers) override {
        heard.push_back(key);
        return true;
    }
};

TEST(PhysicalKeyTest, AWindowHearsTheLatinLetterUnderTheRussianLayout) {
    KeyWindow window;
    window.ShowWindow(true);
    ASSERT_TRUE(testsupport::Activate(&window));
    for (const int latin : {Qt::Key_A, Qt::Key_R, Qt::Key_S, Qt::Key_N}) {
        testsupport::RussianKeyClick(&window, latin, Qt::ControlModifier);
    }
    EXPECT_EQ(window.heard, (std::vector<int>{Qt::Key_A, Qt::Key_R, Qt::Key_S, Qt::Key_N}));
}

} // namespace
