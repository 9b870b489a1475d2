// The level of the computer in the main window: the menu beside the "One
// player" button that chooses it, the choice kept in the user's configuration,
// and its words on the button and in the status strip. The controller holds
// the level and makes each game's computer.
#include "kelvoradlg.h"

#include "usersettings.h"

#include <QActionGroup>
#include <QCoreApplication>

namespace {

struct LevelText {
    Q_DECLARE_TR_FUNCTIONS(Level)
};

const QString LEVEL_KEY = QStringLiteral("computer/level");
constexpr std::size_t SINGLE_BUTTON = 2; // kind 3, the game against the computer
// During a game against the computer its level stands in the strip under the
// own board, where the turning hint stands while placing.
constexpr int LEVEL_TEXT_LEFT = 105;
constexpr int LEVEL_TEXT_WIDTH = 150;
constexpr int STATUS_TOP = 307;
constexpr int STATUS_HEIGHT = 20;

QString LevelToolTip(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Easy:
        return LevelText::tr("For beginners: fires at random and finishes a wounded ship");
    case ComputerLevel::Hard:
        return LevelText::tr("Looks where ships can still stand and remembers where you hide "
                             "them; a win here counts as at normal");
    case ComputerLevel::Normal:
        break;
    }
    return LevelText::tr("The computer of old: a checkerboard search and finishing off");
}

} // namespace

QString CKelvoraDlg::LevelName(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Easy:
        return LevelText::tr("easy");
    case ComputerLevel::Hard:
        return LevelText::tr("hard");
    case ComputerLevel::Normal:
        break;
    }
    return LevelText::tr("normal");
}

void CKelvoraDlg::CreateLevelMenu() {
    const QString remembered = platform::UserSettings()->value(LEVEL_KEY).toString();
    m_controller.ChooseLevel(
        LevelFromKey(remembered.toStdString()).value_or(ComputerLevel::Normal));
    const QString title = LevelText::tr("Computer level");
    m_levelMenu = std::make_unique<QMenu>(title, this);
    m_levelMenu->setAccessibleName(title);
    m_levelMenu->setToolTipsVisible(true);
    auto* group = new QActionGroup(m_levelMenu.get());
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        QAction* action = m_levelMenu->addAction(LevelName(level));
        action->setCheckable(true);
        action->setToolTip(LevelToolTip(level));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, level] { ChooseLevel(level); });
    }
    m_buttons[SINGLE_BUTTON]->SetMenuHandler([this] { OpenLevelMenu(); });
    m_levelSpot = std::make_unique<platform::AccessibleSpot>(
        this, QRect(LEVEL_TEXT_LEFT, STATUS_TOP, LEVEL_TEXT_WIDTH, STATUS_HEIGHT),
        QAccessible::StaticText, QString());
    ShowLevel();
}

// A game already running keeps its computer; the next one takes the level.
void CKelvoraDlg::ChooseLevel(ComputerLevel level) {
    m_controller.ChooseLevel(level);
    platform::UserSettings()->setValue(LEVEL_KEY, QString::fromUtf8(LevelKey(level).data()));
    ShowLevel();
}

void CKelvoraDlg::OpenLevelMenu() {
    ShowLevel();
    const CButWnd& button = *m_buttons[SINGLE_BUTTON];
    m_levelMenu->popup(button.mapToGlobal(QPoint(0, button.height())));
    // The arrows start from the level chosen.
    const QList<QAction*> actions = m_levelMenu->actions();
    for (QAction* action : actions) {
        if (action->isChecked()) {
            m_levelMenu->setActiveAction(action);
        }
    }
}

// The menu marks the chosen level; the button's tooltip, which a screen
// reader reads as its description, names it and says how to change it.
void CKelvoraDlg::ShowLevel() {
    const QList<QAction*> actions = m_levelMenu->actions();
    for (std::size_t i = 0; i < std::size(COMPUTER_LEVELS); ++i) {
        actions[static_cast<int>(i)]->setChecked(COMPUTER_LEVELS[i] == Level());
    }
    m_buttons[SINGLE_BUTTON]->setToolTip(
        LevelText::tr("Game against the computer (Ctrl+N), level: %1. Choose the level: right "
                      "button or Ctrl+L")
            .arg(LevelName(Level())));
}

QString CKelvoraDlg::LevelStripText() const {
    const std::optional<ComputerLevel> shown = m_controller.LevelShown();
    if (!shown) {
        return QString();
    }
    return LevelText::tr("level: %1").arg(LevelName(*shown));
}

void CKelvoraDlg::DrawLevelText(platform::Surface& dc) {
    if (!m_levelSpot) {
        return; // painted before the window has made its level menu
    }
    // In a network game the peer's words stand where the level stands.
    const QString text = LevelStripText().isEmpty() ? PeerStripText() : LevelStripText();
    dc.TextOut(LEVEL_TEXT_LEFT, STATUS_TOP, text);
    m_levelSpot->SetName(text);
}
