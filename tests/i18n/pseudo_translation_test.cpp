// With a pseudo-translation that marks every text it translates, a whole
// game shows only marked texts: its window, buttons, tooltips, accessible
// names of every part and every cell, the status strip, the move log, the
// side panel, the boxes, the About, rules, network and name dialogs, a real box's
// buttons and the line edit's own menu. A text shown unmarked escaped tr()
// or is missing from the .ts files. The same game in each language shows no
// word of another language's texts that its own do not hold.
#include "keys.h"
#include "language.h"
#include "main_window_fixture.h"
#include "mouse.h"
#include "pseudo_translation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace {

using testsupport::KeyClick;
using testsupport::MouseClick;
using testsupport::MouseMove;

// The pseudo-translation, in place of a language.
const std::string PSEUDO = "pseudo";

// The game with the pseudo-translation or a language installed before its
// window is made.
class TranslatedGame : public MainWindowFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == PSEUDO) {
            auto translator = std::make_unique<testsupport::PseudoTranslator>(
                QStringLiteral(KELVORA_TS_FOLDER "/kelvora_ru.ts"));
            ASSERT_GT(translator->MessageCount(), 50) << "the .ts file was not read";
            m_translation.emplace(std::move(translator));
        } else {
            const QString language = QString::fromStdString(GetParam());
            m_words.emplace(QStringLiteral(KELVORA_TS_FOLDER), language);
            ASSERT_GT(m_words->OwnCount(), 200) << "the .ts file was not read";
            m_translation.emplace(language);
        }
        MainWindowFixture::SetUp();
    }

    // What of text is not in the language the game speaks.
    QString OutOfLanguage(const QString& text) const {
        return m_words ? m_words->ForeignWords(text) : testsupport::UnmarkedWords(text);
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        m_translation.reset();
    }

    CKelvoraDlg& Window() { return *m_dialog; }

    // Notes the text shown where.
    void See(const QString& where, const QString& text) {
        if (!text.isEmpty()) {
            m_seen.emplace(where + QStringLiteral(": ") + text, text);
        }
    }

    void SeeAccessible(QAccessibleInterface* node, const QString& where, int depth) {
        if (node == nullptr || depth > 6) {
            return;
        }
        See(where + QStringLiteral(" name"), node->text(QAccessible::Name));
        See(where + QStringLiteral(" description"), node->text(QAccessible::Description));
        for (int i = 0; i < node->childCount(); ++i) {
            SeeAccessible(node->child(i), where + QLatin1Char('/') + QString::number(i), depth + 1);
        }
    }

    // Everything the game's windows show now, hidden parts included.
    void SeeEverything() {
        for (QWidget* widget : QApplication::allWidgets()) {
            const QString where = QString::fromLatin1(widget->metaObject()->className());
            if (widget->isWindow()) {
                See(where + QStringLiteral(" title"), widget->windowTitle());
            }
            See(where + QStringLiteral(" tooltip"), widget->toolTip());
            See(where + QStringLiteral(" accessible name"), widget->accessibleName());
            See(where + QStringLiteral(" accessible description"), widget->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                See(where, label->text());
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                See(where, button->text());
            }
        }
        SeeAccessible(QAccessible::queryAccessibleInterface(&Window()), QStringLiteral("window"),
                      0);
        for (const std::string& box : TakeShown()) {
            See(QStringLiteral("box"), QString::fromStdString(box));
        }
    }

    static QPoint CellCentre(int col, int row) {
        return QPoint(col * CELL_PIXELS + 10, row * CELL_PIXELS + 10);
    }

    void FireAt(int col, int row) {
        CField& enemy = Window().EnemyField();
        MouseMove(&enemy, CellCentre(col, row));
        MouseClick(&enemy, CellCentre(col, row));
    }

    // One miss, which lets the computer play a turn, then every deck: a win.
    void PlayAWin() {
        const CField& enemy = Window().EnemyField();
        bool missed = false;
        for (int pass = 0; pass < 2; ++pass) {
            for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
                const int col = cell % BOARD_SIZE;
                const int row = cell / BOARD_SIZE;
                const bool deck = enemy.Board().Cell(col, row) == CELL_DECK;
                if (Window().Controller().Mode() == GameMode::Over) {
                    return;
                }
                if (deck == (pass == 1) && (deck || !missed)) {
                    FireAt(col, row);
                    missed = missed || !deck;
                    SeeEverything();
                }
            }
        }
    }

    // A real question box, seen and answered No as it opens.
    void SeeARealBox() {
        platform::SetMessageBoxHandler(nullptr);
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            SeeEverything();
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                if (button->text() == QCoreApplication::translate("MessageBox", "No")) {
                    button->click();
                }
            }
        });
        Window().OnMenuCommand(MenuCommand::Single);
    }

    std::optional<i18n::Translation> m_translation;
    std::optional<testsupport::LanguageWords> m_words;
    std::map<QString, QString> m_seen; // where and text, to text
};

TEST_P(TranslatedGame, AWholeGameShowsOnlyTheTextsOfItsLanguage) {
    SeeEverything();
    PlaceFleetByHand();
    SeeEverything();

    Window().OnMenuCommand(MenuCommand::Help);
    ASSERT_TRUE(Window().AboutDialog().isVisible());
    SeeEverything();
    Window().AboutDialog().ShowDialog(false);
    KeyClick(&Window(), Qt::Key_F1);
    ASSERT_TRUE(Window().RulesDialog().isVisible());
    SeeEverything();
    Window().RulesDialog().ShowDialog(false);

    Window().OnMenuCommand(MenuCommand::Network);
    ASSERT_TRUE(Window().NetworkDialog().isVisible());
    Window().NetworkDialog().Button(3)->click();    // connect, with no servers
    Window().NetworkDialog().Button(4)->click();    // the face for a typed address
    Window().NetworkDialog().Button(1015)->click(); // connect, with no address
    SeeEverything();
    Window().NetworkDialog().ShowDialog(false);

    Answer(QMessageBox::Yes);
    KeyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Window().Controller().Mode(), GameMode::VsComputer);
    SeeEverything();
    PlayAWin();
    ASSERT_TRUE(Window().SaveDialog().isVisible()) << "the game was not won";
    QLineEdit* name = Window().SaveDialog().findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        See(QStringLiteral("name field menu"), action->text());
    }
    SeeEverything();
    name->setText(QStringLiteral("007")); // a name of no words, as it stands in any language
    Window().SaveDialog().Button(platform::IDOK)->click();

    // The side panel with the move log, then the champions.
    const int width = Window().GetClientRect().width();
    MouseClick(&Window(), QPoint(width - 60, 10));
    SeeEverything();
    MouseClick(&Window(), QPoint(width + 150 - 85, 315));
    SeeEverything();

    SeeARealBox();

    EXPECT_GT(m_seen.size(), 300u) << "too little was seen";
    for (const auto& [whereAndText, text] : m_seen) {
        const QString out = OutOfLanguage(text);
        EXPECT_TRUE(out.isEmpty()) << whereAndText.toStdString() << ": " << out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedGame,
                         testing::Values(PSEUDO, "ru", "en", "uk", "be", "kk", "pl", "de", "fr",
                                         "es", "it", "pt_BR"),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return param.param;
                         });

} // namespace
