/*
 * Builds dialogs from constant templates and checks where their controls land, which command a
 * key, click or close ends in, and what outlives hiding. Templates count in dialog units, which
 * become pixels when the dialog is built. RecordingDialog puts a recorder behind the commands, so
 * a test reads one list of ids in the order they arrived. The DialogTest fixture shows and
 * activates a fresh dialog for each of its tests; the tests of OK, Cancel and the close box build
 * their own from the second template.
 */
#include "dialog.h"

#include "dialogunits.h"

#include "case_name.h"
#include "mouse.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDCANCEL;
using platform::IDOK;

namespace {

constexpr int EDIT = 1018;
constexpr int CONNECT = 3;
constexpr int REFRESH = 5;
constexpr int LIST = 1005;
constexpr int CHECK = 1019;
constexpr int HEADING = 1016;

// Two controls here are default buttons, and the key cases expect Enter to take the first,
// REFRESH. RecordingDialog sets no command for control 6, so an Enter that went there would leave
// the list empty. The picture has the id -1 and carries its bitmap's number in the text field.
const ControlTemplate CONTROLS[] = {
    {EDIT, ControlKind::Edit, "", 7, 15, 172, 12},
    {CONNECT, ControlKind::Button, "Подключиться", 123, 20, 54, 13},
    {REFRESH, ControlKind::DefaultButton, "Обновить", 123, 49, 54, 12},
    {6, ControlKind::DefaultButton, "Ещё", 123, 63, 54, 12},
    {LIST, ControlKind::ListBox, "", 7, 30, 115, 40},
    {CHECK, ControlKind::CheckBox, "Открыть порты", 7, 72, 113, 10},
    {HEADING, ControlKind::CenteredStatic, "Список <b>серверов</b>", 7, 7, 114, 9},
    {-1, ControlKind::Picture, "902", 130, 80, 10, 10},
};
const DialogTemplate NETWORK_LIKE{156, "Сетевая игра", 185, 100, false, CONTROLS};

const ControlTemplate NAME_CONTROLS[] = {
    {EDIT, ControlKind::Edit, "", 7, 15, 172, 12},
    {IDOK, ControlKind::Button, "OK", 65, 30, 50, 14},
};
// The flag true gives this dialog the close box that NETWORK_LIKE lacks. Its OK is a plain button,
// so Enter finds no default button here.
const DialogTemplate NAME_LIKE{197, "Запись результата", 186, 51, true, NAME_CONTROLS};

// A dialog that writes down the commands of its buttons and check box; OK
// and Cancel hide it as they do by default.
class RecordingDialog : public platform::Dialog {
public:
    explicit RecordingDialog(const DialogTemplate& tmpl) : Dialog(tmpl) {
        for (const int id : {CONNECT, REFRESH, CHECK}) {
            SetCommand(id, [this, id] { commands.push_back(id); });
        }
        for (const int id : {IDOK, IDCANCEL}) {
            // A command set here replaces the default one, so the hiding has to be done by hand
            // after the id is noted.
            SetCommand(id, [this, id] {
                commands.push_back(id);
                ShowDialog(false);
            });
        }
    }
    using Dialog::SetCommand;
    std::vector<int> commands;
};

class DialogTest : public testing::Test {
protected:
    void SetUp() override {
        dialog.ShowDialog(true);
        // Keyboard focus needs an active window, so the tests wait for it; a failure here keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    RecordingDialog dialog{NETWORK_LIKE};
};

} // namespace

TEST(DialogUnitsTest, ScaleBySixQuartersAcrossAndThirteenEighthsDown) {
    struct Case {
        int units, x, y;
    };
    // Across is units * 6 / 4 and down is units * 13 / 8, with halves rounded away from zero. So 7
    // gives 10.5, hence 11, across and 11.375, hence 11, down; -7 gives -10.5, hence -11, across.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 2, 2}, Case{7, 11, 11}, Case{12, 18, 20},
                          Case{15, 23, 24}, Case{172, 258, 280}, Case{-7, -11, -11}}) {
        EXPECT_EQ(platform::DluToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(platform::DluToPixelsY(c.units), c.y) << c.units;
    }
    EXPECT_EQ(platform::DluToPixels(QSize(322, 206)), QSize(483, 335));
    EXPECT_EQ(platform::DluToPixels(QRect(7, 15, 172, 12)), QRect(11, 24, 258, 20));
}

TEST_F(DialogTest, ControlsStandAtTheirPixelRectangles) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Сетевая игра"));
    // 185 units across are 277.5 pixels and 100 down are 162.5; both round up.
    EXPECT_EQ(dialog.size(), QSize(278, 163));
    EXPECT_EQ(dialog.Edit(EDIT)->geometry(), QRect(11, 24, 258, 20));
    EXPECT_EQ(dialog.Button(CONNECT)->text(), QStringLiteral("Подключиться"));
    EXPECT_EQ(dialog.Static(HEADING)->text(), QStringLiteral("Список <b>серверов</b>"));
    EXPECT_EQ(dialog.Static(HEADING)->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.Button(EDIT), nullptr) << "an edit is not a button";
    EXPECT_EQ(dialog.Control(4711), nullptr);

    // The picture's id of -1 is no handle to look it up by, so it is found as the label that has a
    // pixmap; the heading is a label too but has none.
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    const auto picture = std::find_if(labels.begin(), labels.end(),
                                      [](QLabel* label) { return !label->pixmap().isNull(); });
    ASSERT_NE(picture, labels.end());
    // The template's 10 by 10 units would make 15 by 16 pixels; only the position, 130 and 80
    // units, is taken from it.
    EXPECT_EQ((*picture)->geometry(), QRect(195, 130, 3, 2)) << "a picture takes its bitmap's size";
}

struct KeyCase {
    const char* name;
    int focusId;
    Qt::Key key;
    int expected;
};

class DialogKeyTest : public DialogTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, KeyBecomesACommand) {
    const KeyCase& c = GetParam();
    QWidget* target = dialog.Control(c.focusId);
    target->setFocus();
    QTest::keyClick(target, c.key);
    // Comparing the whole list also catches a key that is handled twice, once by the control and
    // once by the dialog.
    EXPECT_EQ(dialog.commands, std::vector<int>{c.expected});
}

// Enter goes to the default button from an edit, a list or a check box, and does not turn the
// check box. Only a focused button takes Enter for itself, as CONNECT does although REFRESH is the
// default.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTest,
    testing::Values(KeyCase{"escape_in_edit", EDIT, Qt::Key_Escape, IDCANCEL},
                    KeyCase{"enter_in_edit", EDIT, Qt::Key_Return, REFRESH},
                    KeyCase{"keypad_enter_in_list", LIST, Qt::Key_Enter, REFRESH},
                    KeyCase{"enter_on_check_box", CHECK, Qt::Key_Return, REFRESH},
                    KeyCase{"escape_on_check_box", CHECK, Qt::Key_Escape, IDCANCEL},
                    KeyCase{"enter_on_focused_button", CONNECT, Qt::Key_Return, CONNECT},
                    KeyCase{"enter_on_default_button", REFRESH, Qt::Key_Return, REFRESH}),
    CaseName());

TEST_F(DialogTest, ButtonClickIsItsCommandAndKeepsTheDialogUp) {
    dialog.Button(CONNECT)->click();
    EXPECT_EQ(dialog.commands, std::vector<int>{CONNECT});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogTest, CancelHidesButKeepsTheDialogAndItsContents) {
    QPointer<QDialog> alive(&dialog);
    dialog.Edit(EDIT)->setText(QStringLiteral("Вася"));
    QTest::keyClick(dialog.Edit(EDIT), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Deferred deletions wait in the event queue, so they are forced through here; a dialog that
    // deleted itself on closing would turn the pointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull());

    dialog.ShowDialog(true);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Edit(EDIT)->text(), QStringLiteral("Вася"));
}

// Until a dialog sets them, OK and Cancel hide it; a Cancel of the dialog's
// own takes the place of hiding (the network dialog's Escape creates a
// server), from Escape and the close box alike.
TEST(DialogCommandTest, OkAndCancelHideUntilTheDialogSetsItsOwn) {
    platform::Dialog plain(NAME_LIKE);
    // The dialog is shown again for the second key, since the first has hidden it.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        plain.ShowDialog(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
        QTest::keyClick(plain.Edit(EDIT), key);
        EXPECT_FALSE(plain.isVisible()) << key;
    }

    RecordingDialog own(NAME_LIKE);
    int created = 0;
    // This takes the place of the recorder for Cancel, which is why the list of commands stays
    // empty and the dialog stays up.
    own.SetCommand(IDCANCEL, [&created] { ++created; });
    own.ShowDialog(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    QTest::keyClick(own.Edit(EDIT), Qt::Key_Escape);
    own.close();
    // One call came from Escape and one from close().
    EXPECT_EQ(created, 2);
    EXPECT_TRUE(own.isVisible());
    EXPECT_TRUE(own.commands.empty());
}

TEST_F(DialogTest, WithoutCloseBoxAWindowManagerCloseIsIgnored) {
    dialog.close();
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST(DialogWithCloseBoxTest, CloseBoxCancelsAndEnterMeansOkWithoutDefaultButton) {
    RecordingDialog dialog(NAME_LIKE);
    dialog.ShowDialog(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QPointer<QDialog> alive(&dialog);
    dialog.close();
    EXPECT_EQ(dialog.commands, std::vector<int>{IDCANCEL});
    EXPECT_FALSE(dialog.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive.isNull());

    dialog.ShowDialog(true);
    QTest::keyClick(dialog.Edit(EDIT), Qt::Key_Return);
    // The list was not cleared, so the Cancel of the earlier close still stands before the OK.
    EXPECT_EQ(dialog.commands, (std::vector<int>{IDCANCEL, IDOK}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogTest, ListSelectionAndHiddenControls) {
    QListWidget* list = dialog.ListBox(LIST);
    list->addItems({QStringLiteral("zeta"), QStringLiteral("alpha"), QStringLiteral("mid")});
    // Adding items makes none of them current, and no current row reads as -1.
    EXPECT_EQ(dialog.SelectedRow(LIST), -1);
    list->setCurrentRow(1);
    EXPECT_EQ(dialog.SelectedRow(LIST), 1);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("alpha")) << "rows are not sorted";

    // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    testsupport::MouseDoubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_TRUE(dialog.commands.empty()) << "a double click is no command";

    dialog.ShowControl(LIST, false);
    EXPECT_FALSE(list->isVisible());
    dialog.ShowControl(LIST, true);
    EXPECT_TRUE(list->isVisible());
}

// A click on a check box turns it and arrives as its command; setting it
// sends no command.
TEST_F(DialogTest, CheckBoxTurnsOnClickAndReportsIt) {
    EXPECT_FALSE(dialog.IsChecked(CHECK));
    // The point lies near the left edge, on the box rather than in the empty space after the
    // caption.
    QTest::mouseClick(dialog.Control(CHECK), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialog.IsChecked(CHECK));
    EXPECT_EQ(dialog.commands, std::vector<int>{CHECK});
    dialog.SetChecked(CHECK, false);
    EXPECT_FALSE(dialog.IsChecked(CHECK));
    // The list still holds the one entry from the click, so SetChecked added nothing.
    EXPECT_EQ(dialog.commands, std::vector<int>{CHECK});
    EXPECT_FALSE(dialog.IsChecked(EDIT)) << "an edit is no check box";
}
