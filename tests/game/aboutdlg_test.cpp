// The About dialog: created hidden, hidden again by OK, Enter, Escape and the
// close box, and laid out so that its logo and its whole text show.
#include "game/aboutdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AboutDialogTest, EveryWayOfClosingOnlyHidesIt) {
    struct Case {
        const char* what;
        std::function<void(CAboutDlg&)> close;
    };
    const Case cases[] = {
        {"OK",
         [](CAboutDlg& d) {
             d.Button(platform::IDOK)->click();
         }},
        {"Enter",
         [](CAboutDlg& d) {
             QTest::keyClick(&d, Qt::Key_Return);
         }},
        {"Escape",
         [](CAboutDlg& d) {
             QTest::keyClick(&d, Qt::Key_Escape);
         }},
        {"close box",
         [](CAboutDlg& d) {
             d.close();
         }},
    };
    // One dialog goes through all four cases, so each pass after the first also shows that a
    // closed dialog opens again. A close that did more than hide it would fail the next pass.
    CAboutDlg dialog;
    EXPECT_FALSE(dialog.isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.ShowDialog(true);
        // Without this stop, a dialog that never opened would pass the check after the close.
        ASSERT_TRUE(dialog.isVisible());
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(AboutDialogTest, ShowsTheLogoAndTheWholeText) {
    CAboutDlg dialog;
    const QLabel* logo = nullptr;
    const QLabel* text = nullptr;
    // The labels are told apart by their pictures: one with a null pixmap is the text, one with a
    // pixmap is the logo.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        (label->pixmap().isNull() ? text : logo) = label;
    }
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(logo->pixmap().size(), QSize(75, 94));
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("**************Kelvora**************")));
    const QRect inside = text->contentsRect();
    // Everything before the first space, so the whole line of stars with the name inside it. It
    // has no space to wrap at, and the height check below can't be relied on to notice a word that
    // is too wide.
    const QString firstLine = text->text().section(QLatin1Char(' '), 0, 0);
    EXPECT_LE(text->fontMetrics().horizontalAdvance(firstLine), inside.width())
        << "the line of stars is cut off";
    EXPECT_LE(text->heightForWidth(inside.width()), inside.height()) << "the text is cut off";
    EXPECT_TRUE(dialog.rect().contains(text->geometry()));
    EXPECT_FALSE(logo->geometry().intersects(text->geometry())) << "the logo overlaps the text";
}

} // namespace
