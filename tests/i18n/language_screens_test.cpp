// The window, its dialogs and a box in each language, photographed on the
// offscreen platform (at the scale the test runs at) for a person to look at,
// with a check that no text of a dialog is wider than its control.
#include "language.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Controls of fixed size that cut a text too long for them.
void ExpectTextsFit(const QWidget& dialog, const QString& language) {
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << language.toStdString() << ": " << button->text().toStdString();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->contentsRect().width()), label->height())
                << language.toStdString() << ": " << label->text().toStdString();
        }
    }
}

class LanguageScreens : public MainWindowFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        m_translation.emplace(Language());
        MainWindowFixture::SetUp();
        m_folder = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(m_folder);
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        m_translation.reset();
    }

    void Save(QWidget& widget, const char* what) {
        QApplication::processEvents();
        const int scale = qRound(widget.devicePixelRatioF());
        const QString file = QStringLiteral("%1/%2-%3@%4x.png")
                                 .arg(m_folder, Language(), QLatin1String(what))
                                 .arg(scale);
        EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
    }

    CKelvoraDlg& Window() { return *m_dialog; }
    QString Language() const { return QString::fromStdString(GetParam()); }

    std::optional<i18n::Translation> m_translation;
    QString m_folder;
};

TEST_P(LanguageScreens, WindowDialogsAndBoxes) {
    Window().show();
    Window().OnMenuCommand(MENU_SHIPS);
    Save(Window(), "placing");
    PlaceFleetByHand();

    Window().OnMenuCommand(MENU_HELP);
    ExpectTextsFit(Window().AboutDialog(), Language());
    Save(Window().AboutDialog(), "about");
    Window().AboutDialog().ShowDialog(false);

    Window().OnMenuCommand(MENU_NETWORK);
    ExpectTextsFit(Window().NetworkDialog(), Language());
    Save(Window().NetworkDialog(), "network");
    Window().NetworkDialog().Button(4)->click();
    Save(Window().NetworkDialog(), "network-address");
    Window().NetworkDialog().ShowDialog(false);

    Answer(platform::IDYES);
    Window().OnMenuCommand(MENU_SINGLE);
    for (int col = 0; col < BOARD_SIZE && Window().Controller().Mode() == GAME_VS_COMPUTER; ++col) {
        Window().EnemyField().PressCell(col, 3);
    }
    Save(Window(), "playing");
    testsupport::MouseClick(&Window(), QPoint(Window().GetClientRect().width() - 60, 10));
    Save(Window(), "panel");

    Window().SaveDialog().ShowDialog(true);
    ExpectTextsFit(Window().SaveDialog(), Language());
    Save(Window().SaveDialog(), "name");
    Window().SaveDialog().ShowDialog(false);

    // A real question box, photographed as it opens and answered No.
    platform::SetMessageBoxHandler(nullptr);
    QTimer::singleShot(0, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        Save(*box, "question");
        box->button(QMessageBox::No)->click();
    });
    Window().OnMenuCommand(MENU_SINGLE);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreens, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return param.param;
                         });

} // namespace
