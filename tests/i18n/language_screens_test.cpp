// The window, its dialogs and a box in each language, photographed on the
// offscreen platform (at the scale the test runs at) for a person to look at,
// with a check that no text of a dialog is wider than its control.
#include "bestsbox.h"
#include "bottomstrip.h"
#include "keys.h"
#include "language.h"
#include "main_window_fixture.h"
#include "mouse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

// Controls of fixed size that cut a text too long for them.
void ExpectTextsFit(const QWidget& dialog, const QString& language) {
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << language.toStdString() << ": " << button->text().toStdString();
    }
    // A push button draws its text inside its frame and margins, and cuts
    // off what is wider.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
            << language.toStdString() << ": " << button->text().toStdString()
            << " is cut by its frame";
    }
    // A line edit elides a placeholder too long for the room inside its frame.
    constexpr int EDIT_FRAME_AND_MARGINS = 8;
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->placeholderText()),
                  edit->width() - EDIT_FRAME_AND_MARGINS)
            << language.toStdString() << ": " << edit->placeholderText().toStdString();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->contentsRect().width()), label->height())
                << language.toStdString() << ": " << label->text().toStdString();
        }
    }
}

// The window draws the bottom strip's texts at fixed places; each must end
// before the next one starts: the sunk counts after their labels, the hint
// and the level before the enemy's label, the texts right of the boards
// before the window's edge.
void ExpectStripTextsFit(const QString& language) {
    using namespace bottomstrip;
    const auto expectFits = [&language](const QString& text, int width, int room) {
        EXPECT_LE(width, room) << language.toStdString() << ": " << text.toStdString();
    };
    const QString sunk = QCoreApplication::translate("Window", "Sunk:");
    const QString count = QStringLiteral("10");
    expectFits(sunk,
               SunkCountLeft(OWN_SUNK_LABEL_LEFT, OWN_SUNK_COUNT_LEFT, sunk) + TextWidth(count),
               HINT_LEFT);
    expectFits(sunk,
               SunkCountLeft(ENEMY_SUNK_LABEL_LEFT, ENEMY_SUNK_COUNT_LEFT, sunk) + TextWidth(count),
               PLACING_LEFT);

    QStringList hints = {QCoreApplication::translate("Game", "right button turns")};
    for (const char* level : {"easy", "normal", "hard"}) {
        hints << QCoreApplication::translate("Level", "level: %1")
                     .arg(QCoreApplication::translate("Level", level));
    }
    // The network peer's words stand there too, with a short name.
    hints << QCoreApplication::translate("Peer", "loser begins: you");
    for (const char* withName :
         {"opponent: %1", "awaiting %1", "%1 places ships", "loser begins: %1"}) {
        hints << QCoreApplication::translate("Peer", withName).arg(QStringLiteral("Вася"));
    }
    for (const QString& hint : hints) {
        expectFits(hint, TextWidth(hint), HINT_WIDTH);
    }

    QStringList right = {QCoreApplication::translate("Game", "Fleet ready"),
                         QCoreApplication::translate("Game", "Waiting for a player")};
    for (const char* turn : {"Your turn", "Computer's turn", "Opponent's turn"}) {
        right << QCoreApplication::translate("Game", turn);
    }
    for (int decks = 1; decks <= 4; ++decks) {
        for (int left = 1; left <= 10; ++left) {
            right << QCoreApplication::translate("Game", "%1-decker, %n to go", nullptr, left)
                         .arg(decks);
        }
    }
    for (const QString& text : right) {
        expectFits(text, TextWidth(text), RIGHT - PLACING_LEFT);
    }
}

// The move log's lines stand one under another: a line too wide for the
// list goes on in a second row, and none is cut short. The log is left full
// of the widest lines of each shooter and outcome.
void ExpectMoveLinesFit(CMovesBox& log, const QString& language) {
    for (const Shooter shooter : {Shooter::Player, Shooter::Computer, Shooter::Opponent}) {
        for (const ShotOutcome outcome :
             {ShotOutcome::Miss, ShotOutcome::Wound, ShotOutcome::Kill}) {
            for (int row = 0; row < BOARD_SIZE; ++row) {
                log.AppendMove(MoveRecord{BOARD_SIZE - 1, row, outcome, shooter});
            }
        }
    }
    QApplication::processEvents();
    // The room the style leaves for the text inside a line's rectangle.
    const int margin = log.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &log) + 1;
    for (int i = 0; i < log.Count(); ++i) {
        const QRect line = log.visualItemRect(log.item(i));
        const QRect text = log.fontMetrics().boundingRect(
            QRect(0, 0, line.width() - 2 * margin, 1000), Qt::TextWordWrap, log.Line(i));
        EXPECT_LE(line.right(), log.viewport()->rect().right()) << language.toStdString();
        EXPECT_LE(text.height(), line.height())
            << language.toStdString() << ": " << log.Line(i).toStdString() << " is cut short";
    }
}

// The personal bests under the champions table: the heading across the box;
// each level's name before the room of the shots, which holds 100; the day
// of a best, on the widest day of the year, before the box's edge.
void ExpectBestsFit(const QString& language) {
    using namespace bestsbox;
    const auto expectFits = [&language](const QString& text, int right, int room) {
        EXPECT_LE(right, room) << language.toStdString() << ": " << text.toStdString();
    };
    expectFits(Heading(), LEVEL_LEFT + TextWidth(Heading()), RIGHT);
    const QString widestShots = QStringLiteral("100");
    expectFits(widestShots, TextWidth(widestShots), SHOTS_WIDTH);
    for (const char* level : {"Easy", "Normal", "Hard"}) {
        const QString name = QCoreApplication::translate("StatsText", level);
        expectFits(name, LEVEL_LEFT + TextWidth(name), SHOTS_RIGHT - SHOTS_WIDTH);
    }
    // 2028-12-27T12:00:00Z: two digits of the day, the month and the year.
    const QString day = Day(1'861'531'200);
    expectFits(day, DATE_LEFT + TextWidth(day), RIGHT);
}

class LanguageScreens : public MainWindowFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // The translation goes in before the fixture makes its window, so texts set while the
        // window is built are already in the language under test.
        m_translation.emplace(Language());
        MainWindowFixture::SetUp();
        m_folder = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(m_folder);
    }
    void TearDown() override {
        // Undone in the reverse order, so the translation outlasts the fixture's teardown.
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
    ExpectStripTextsFit(Language());
    ExpectBestsFit(Language());
    Window().show();
    Window().OnMenuCommand(MenuCommand::Ships);
    Save(Window(), "placing");
    PlaceFleetByHand();

    Window().OnMenuCommand(MenuCommand::Help);
    ExpectTextsFit(Window().AboutDialog(), Language());
    Save(Window().AboutDialog(), "about");
    Window().AboutDialog().ShowDialog(false);
    testsupport::KeyClick(&Window(), Qt::Key_F1);
    ExpectTextsFit(Window().RulesDialog(), Language());
    Save(Window().RulesDialog(), "rules");
    Window().RulesDialog().ShowDialog(false);

    Window().OnMenuCommand(MenuCommand::Network);
    ExpectTextsFit(Window().NetworkDialog(), Language());
    Save(Window().NetworkDialog(), "network");
    Window().NetworkDialog().Button(4)->click();
    ExpectTextsFit(Window().NetworkDialog(), Language());
    Save(Window().NetworkDialog(), "network-address");
    Window().NetworkDialog().ShowDialog(false);

    Answer(QMessageBox::Yes);
    Window().OnMenuCommand(MenuCommand::Single);
    for (int col = 0; col < BOARD_SIZE && Window().Controller().Mode() == GameMode::VsComputer;
         ++col) {
        Window().EnemyField().PressCell(col, 3);
    }
    Save(Window(), "playing");
    testsupport::MouseClick(&Window(), QPoint(Window().GetClientRect().width() - 60, 10));
    ExpectMoveLinesFit(Window().MovesBox(), Language());
    Save(Window(), "panel");
    for (const char* row : {"Kelvora 100", "Вася 57", "ab 07"}) {
        Window().ChampionsList().AddLine(QString::fromUtf8(row));
    }
    testsupport::MouseClick(&Window(), QPoint(Window().GetClientRect().width() - 85, 317));
    Save(Window(), "champions");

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
    Window().OnMenuCommand(MenuCommand::Single);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreens,
                         testing::Values("ru", "en", "uk", "be", "kk", "pl", "de", "fr", "es", "it",
                                         "pt_BR"),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return param.param;
                         });

} // namespace
