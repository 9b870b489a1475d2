// The About dialog: created hidden, hidden again by OK, Enter, Escape and the
// close box, and laid out so that its logo and its whole text show.
#include "aboutdlg.h"
#include "rulesdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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
    // One dialog serves all the cases, so each later round also proves that the closing before it
    // left the dialog fit to be shown again.
    CAboutDlg dialog;
    EXPECT_FALSE(dialog.isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.ShowDialog(true);
        ASSERT_TRUE(dialog.isVisible());
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(AboutDialogTest, ShowsTheLogoAndTheWholeText) {
    CAboutDlg dialog;
    const QLabel* logo = nullptr;
    const QLabel* text = nullptr;
    // The labels are told apart by their looks: the logo is the one with a picture, the text the
    // one with a frame. Labels with neither are passed over.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            logo = label;
        } else if (label->frameShape() != QFrame::NoFrame) {
            text = label;
        }
    }
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(logo->pixmap().size(), QSize(75, 94));
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("**************Kelvora**************")));
    EXPECT_FALSE(text->text().contains(QLatin1Char('@'))) << "an address where nobody answers";
    const QRect inside = text->contentsRect();
    // Everything up to the first space. Wrapping at spaces cannot shorten it, so its width is
    // checked by itself, while the height check below covers the wrapped text.
    const QString firstLine = text->text().section(QLatin1Char(' '), 0, 0);
    EXPECT_LE(text->fontMetrics().horizontalAdvance(firstLine), inside.width())
        << "the line of stars is cut off";
    EXPECT_LE(text->heightForWidth(inside.width()), inside.height()) << "the text is cut off";
    EXPECT_TRUE(dialog.rect().contains(text->geometry()));
    EXPECT_FALSE(logo->geometry().intersects(text->geometry())) << "the logo overlaps the text";
}

// A label's whole text shows inside it.
void ExpectWholeTextShows(const QLabel& label) {
    // Asks how high the text becomes when wrapped to the label's inner width, and compares that
    // with the inner height. The label needs its final size by then.
    EXPECT_LE(label.heightForWidth(label.contentsRect().width()), label.contentsRect().height())
        << label.text().left(40).toStdString() << "... is cut off";
}

TEST(AboutDialogTest, ShowsTheVersionAndOpensTheRules) {
    bool opened = false;
    // The callback stands in for opening the rules, so no second dialog is needed. The flag is
    // declared first because the dialog's callback refers to it.
    CAboutDlg dialog(nullptr, [&opened] { opened = true; });
    const QLabel* version = dialog.Static(CAboutDlg::ID_VERSION_TEXT);
    ASSERT_NE(version, nullptr);
    // Checks just the form, the word and two numbers joined by a dot, so a new version number does
    // not break the test.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Версия \\d+\\.\\d+")).match(version->text()).hasMatch())
        << version->text().toStdString();
    ExpectWholeTextShows(*version);
    dialog.ShowDialog(true);
    dialog.Button(CAboutDlg::ID_RULES_BUTTON)->click();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(dialog.isVisible()) << "the rules take the About dialog's place";
}

// The page of rules says what the player needs, all of it on the page, and
// closes as the About dialog does.
TEST(RulesDialogTest, SaysHowToPlayOnOnePage) {
    CRulesDlg dialog;
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // Has to stop the test on failure, since labels[0] is read next. A single label also means
    // that the text checked is all the text shown in labels.
    ASSERT_EQ(labels.size(), 1);
    const QString text = labels[0]->text();
    for (const char* topic : {"Расстановка.", "Ходы.", "Рейтинг.", "Клавиши.", "Сетевая игра.",
                              "Через интернет.", "F1", "20001"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    }
    // The topics above are looked up in the string, which would hold them even if the label cut
    // them off.
    ExpectWholeTextShows(*labels[0]);
    dialog.ShowDialog(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
