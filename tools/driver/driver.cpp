#include "driver.h"

#include "kelvoradlg.h"
#include "messagebox.h"
#include "rowletters.h"
#include "sockets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int LOOK_INTERVAL_MS = 5;
// The longest a dial takes: a name server's silence, then every address tried.
constexpr int PRESS_RESULT_SECONDS = 60;

// The fleet of the main window's fixture: the four-decker first and the
// others in the fixed order, each lying, by the cell of its left end.
constexpr int FLEET_ANCHORS[10][2] = {{0, 0}, {0, 2}, {5, 2}, {0, 4}, {4, 4},
                                      {8, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};

QPoint CellCentre(int col, int row) {
    return QPoint(col * CELL_PIXELS + CELL_PIXELS / 2, row * CELL_PIXELS + CELL_PIXELS / 2);
}

// Through the top-level window, as the window system delivers a click, so
// that it also works where the pointer cannot be placed (on Wayland).
void ClickAt(QWidget& widget, QPoint point) {
    QWindow* window = widget.window()->windowHandle();
    const QPoint inWindow = widget.mapTo(widget.window(), point);
    QTest::mouseMove(window, inWindow);
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
}

// The bytes this process has read so far, from files and sockets alike, as
// the kernel counts them (its "rchar"); 0 where it does not tell.
long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("rchar: ")) {
            return std::stoll(line.substr(7));
        }
    }
    return 0;
}

} // namespace

CDriver::CDriver(CKelvoraDlg& window) : m_window(window), m_observer(window) {
    platform::SetMessageBoxHandler(
        [this](const QString& text, QMessageBox::StandardButtons buttons) {
            m_observer.ShowBox(text);
            m_boxes << text;
            m_boxesBetweenGames += IsPlaying() ? 0 : 1;
            HoldBox(text);
            if (!buttons.testFlag(QMessageBox::Yes)) {
                return QMessageBox::Ok;
            }
            if (m_answers.empty()) {
                return QMessageBox::Yes;
            }
            const QMessageBox::StandardButton answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
}

CDriver::~CDriver() {
    platform::SetMessageBoxHandler(nullptr);
}

int CDriver::Run(const QStringList& steps) {
    QTimer looker;
    QObject::connect(&looker, &QTimer::timeout, [this] { m_observer.Look(); });
    looker.start(LOOK_INTERVAL_MS);
    m_observer.Look();
    for (const QString& step : steps) {
        if (m_window.IsDestroyed()) {
            break;
        }
        m_observer.Print(QStringLiteral("step"), step);
        if (!RunStep(step)) {
            break;
        }
        m_observer.Look();
    }
    m_observer.Look();
    if (!m_window.IsDestroyed()) {
        m_window.DestroyWindow();
    }
    m_observer.Print(QStringLiteral("read"), QString::number(BytesReadSoFar()));
    m_observer.Print(QStringLiteral("end"), QString::number(m_result));
    return m_result;
}

bool CDriver::RunStep(const QString& step) {
    const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QString argument = words.value(1);
    bool ok = false;
    if (verb == QLatin1String("menu")) {
        ok = Menu(argument);
    } else if (verb == QLatin1String("level")) {
        ok = Level(argument);
    } else if (verb == QLatin1String("stats")) {
        Statistics();
        ok = true;
    } else if (verb == QLatin1String("export")) {
        ok = Export(words.mid(1).join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("place")) {
        PlaceFleet();
        ok = true;
    } else if (verb == QLatin1String("click")) {
        ok = Click(argument);
    } else if (verb == QLatin1String("answer")) {
        ok = Answer(argument);
    } else if (verb == QLatin1String("button")) {
        ok = Button(argument);
    } else if (verb == QLatin1String("select")) {
        ok = Select(argument);
    } else if (verb == QLatin1String("address")) {
        ok = Address(argument);
    } else if (verb == QLatin1String("wait")) {
        return Wait(words.mid(1));
    } else if (verb == QLatin1String("press")) {
        return PressUntil(words.mid(1));
    } else if (verb == QLatin1String("autoplay")) {
        return AutoPlay(argument.toInt());
    } else if (verb == QLatin1String("sleep")) {
        RunUntil(argument.toInt(), [] { return false; });
        return !m_window.IsDestroyed();
    } else if (verb == QLatin1String("beat")) {
        m_heartbeat.emplace();
        return true;
    } else if (verb == QLatin1String("stall")) {
        const auto stall = m_heartbeat ? m_heartbeat->LongestStall().count() : -1;
        m_observer.Print(QStringLiteral("stall"), QString::number(stall));
        return true;
    } else if (verb == QLatin1String("hold")) {
        ok = Hold(words.mid(1));
    } else if (verb == QLatin1String("say")) {
        ok = Say(words.mid(1).join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("quit")) {
        m_window.DestroyWindow();
        return false;
    }
    if (!ok) {
        m_observer.Print(QStringLiteral("bad step"), step);
        m_result = DRIVER_BAD_STEP;
    }
    return ok;
}

// say <text>: a line of talk to the peer, as typed into the side panel.
bool CDriver::Say(const QString& text) {
    if (!m_window.TalkPanel().Allowed()) {
        return false;
    }
    m_window.Controller().Say(text.toStdString());
    return true;
}

// hold <seconds> <file>: from now on every message box stays open, as for a
// player who walks away, until the file exists or the seconds have passed.
bool CDriver::Hold(const QStringList& words) {
    m_holdSeconds = words.value(0).toInt();
    m_holdUntil = words.value(1);
    return m_holdSeconds > 0 && !m_holdUntil.isEmpty();
}

void CDriver::HoldBox(const QString& text) {
    if (m_holdUntil.isEmpty()) {
        return;
    }
    const QString file = m_holdUntil;
    RunUntil(m_holdSeconds, [&file] { return QFileInfo::exists(file); });
    m_observer.Print(QStringLiteral("closed"), text);
}

bool CDriver::Menu(const QString& name) {
    static const std::map<QString, MenuCommand> commands = {
        {QStringLiteral("ships"), MenuCommand::Ships},
        {QStringLiteral("single"), MenuCommand::Single},
        {QStringLiteral("network"), MenuCommand::Network},
        {QStringLiteral("help"), MenuCommand::Help}};
    const auto found = commands.find(name);
    if (found == commands.end()) {
        return false;
    }
    m_window.OnMenuCommand(found->second);
    return true;
}

// level <easy|normal|hard>: the level of the next game against the computer,
// chosen in the level menu as the player chooses it.
bool CDriver::Level(const QString& key) {
    const std::optional<ComputerLevel> level = LevelFromKey(key.toStdString());
    if (!level) {
        return false;
    }
    m_window.OpenLevelMenu();
    QMenu& menu = *m_window.LevelMenu();
    const QList<QAction*> actions = menu.actions();
    const auto chosen = std::find_if(actions.begin(), actions.end(), [&level](QAction* action) {
        return action->text() == CKelvoraDlg::LevelName(*level);
    });
    if (chosen == actions.end()) {
        return false;
    }
    (*chosen)->trigger();
    menu.hide();
    return m_window.Level() == *level;
}

// stats: opens the statistics page as F4 does and prints its figures, a line
// an opponent as a screen reader reads them, then closes it.
void CDriver::Statistics() {
    m_window.OpenStatistics();
    CStatsPage& page = *m_window.StatsPage();
    const QStringList lines = page.Figures().accessibleDescription().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        m_observer.Print(QStringLiteral("figures"), line);
    }
    page.Button(platform::IDOK)->click();
}

// export <path>: on the statistics page the export key, and in the file
// dialog it opens the path typed and saved.
bool CDriver::Export(const QString& path) {
    m_window.OpenStatistics();
    CStatsPage& page = *m_window.StatsPage();
    bool chosen = false;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&chooser, &chosen, &path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* keys = dialog != nullptr ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (keys == nullptr || keys->button(QDialogButtonBox::Save) == nullptr) {
            return;
        }
        chooser.stop();
        chosen = true;
        dialog->selectFile(path);
        keys->button(QDialogButtonBox::Save)->click();
    });
    chooser.start(LOOK_INTERVAL_MS);
    // A key that opens no dialog returns at once; one that does, once the
    // dialog is done.
    page.Button(CStatsPage::ID_EXPORT)->click();
    page.Button(platform::IDOK)->click();
    return chosen && QFileInfo::exists(path);
}

// The ships command first, unless the own board already takes ships by hand
// (for another game on the connection, where that command would end it).
void CDriver::PlaceFleet() {
    if (!m_window.OwnField().Board().IsPlacingByHand()) {
        m_window.OnMenuCommand(MenuCommand::Ships);
    }
    for (const auto& [col, row] : FLEET_ANCHORS) {
        ClickAt(m_window.OwnField(), CellCentre(col, row));
    }
}

// A cell is named as the move log names it: a row letter, a column number.
bool CDriver::Click(const QString& cell) {
    const auto row = static_cast<int>(i18n::RowLetters().indexOf(cell.left(1)));
    bool isNumber = false;
    const int col = cell.mid(1).toInt(&isNumber) - 1;
    if (cell.isEmpty() || row < 0 || !isNumber || col < 0 || col >= BOARD_SIZE) {
        return false;
    }
    ClickAt(m_window.EnemyField(), CellCentre(col, row));
    return true;
}

bool CDriver::Answer(const QString& answer) {
    if (answer != QLatin1String("yes") && answer != QLatin1String("no")) {
        return false;
    }
    m_answers.push_back(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No);
    return true;
}

bool CDriver::Button(const QString& name) {
    static const std::map<QString, int> buttons = {
        {QStringLiteral("exit"), 1},      {QStringLiteral("create"), 2},
        {QStringLiteral("connect"), 3},   {QStringLiteral("manual"), 4},
        {QStringLiteral("refresh"), 5},   {QStringLiteral("yes"), 1015},
        {QStringLiteral("cancel"), 1017}, {QStringLiteral("routerports"), 1019}};
    const auto found = buttons.find(name);
    if (found == buttons.end()) {
        return false;
    }
    qobject_cast<QAbstractButton*>(m_window.NetworkDialog().Control(found->second))->click();
    // As a player who waits for what the press began: the refreshed list, or
    // how the connection attempt ended.
    if (name == QLatin1String("refresh")) {
        RunUntil(PRESS_RESULT_SECONDS, [this] { return !m_window.Network().IsRefreshing(); });
    } else {
        RunUntil(PRESS_RESULT_SECONDS, [this] { return !m_window.NetworkDialog().IsDialing(); });
    }
    return true;
}

bool CDriver::Select(const QString& row) {
    bool isNumber = false;
    const int index = row.toInt(&isNumber);
    QListWidget* list = m_window.NetworkDialog().ListBox(1005);
    if (!isNumber || index < 0 || index >= list->count()) {
        return false;
    }
    list->setCurrentRow(index);
    return true;
}

// What the player types in the address field: a name or an address.
bool CDriver::Address(const QString& typed) {
    m_window.NetworkDialog().Edit(1014)->setText(typed);
    return true;
}

// wait <what> <seconds> [argument]: servers (the table holds at least the
// argument's number of entries), connected (a network game runs), placing
// (the own board takes ships by hand), turn (it is the player's turn in it),
// over (no game runs), box (a message box with
// the rest of the step as its text has been shown), file (a file of that
// path exists, made by the script that runs the copy, as a sign that
// something has been done), caption (the network dialog's caption ends with
// the argument), hello (the peer's hello has come: the talk line takes
// text), talk (a line of talk ending with the argument was said).
bool CDriver::Wait(const QStringList& words) {
    const QString what = words.value(0);
    const int seconds = words.value(1).toInt();
    const std::function<bool()> done = Condition(what, words.mid(2).join(QLatin1Char(' ')));
    if (!done) {
        m_observer.Print(QStringLiteral("bad step"), words.join(QLatin1Char(' ')));
        m_result = DRIVER_BAD_STEP;
        return false;
    }
    if (RunUntil(seconds, done)) {
        return true;
    }
    if (!m_window.IsDestroyed()) {
        m_observer.Print(QStringLiteral("timeout"), words.join(QLatin1Char(' ')));
        m_result = DRIVER_TIMED_OUT;
    }
    return false;
}

// press <button> <times> <what> [argument]: presses a button of the network
// dialog until what "wait" would wait for holds, at most times times, as a
// player presses "Обновить" or "Подключиться" again on a network that loses
// packets.
bool CDriver::PressUntil(const QStringList& words) {
    const int times = words.value(1).toInt();
    const std::function<bool()> done =
        Condition(words.value(2), words.mid(3).join(QLatin1Char(' ')));
    if (!done) {
        m_observer.Print(QStringLiteral("bad step"), words.join(QLatin1Char(' ')));
        m_result = DRIVER_BAD_STEP;
        return false;
    }
    for (int i = 0; i < times && !m_window.IsDestroyed(); ++i) {
        if (!Button(words.value(0))) {
            m_result = DRIVER_BAD_STEP;
            return false;
        }
        if (done()) {
            return true;
        }
    }
    m_observer.Print(QStringLiteral("timeout"), words.join(QLatin1Char(' ')));
    m_result = DRIVER_TIMED_OUT;
    return false;
}

std::function<bool()> CDriver::Condition(const QString& what, const QString& argument) {
    if (what == QLatin1String("servers")) {
        const int count = std::max(argument.toInt(), 1);
        return [this, count] {
            return m_window.Network().ServerCount() >= count;
        };
    }
    if (what == QLatin1String("connected")) {
        return [this] {
            return m_window.Controller().Mode() == GameMode::Network;
        };
    }
    if (what == QLatin1String("placing")) {
        return [this] {
            return m_window.OwnField().Board().IsPlacingByHand();
        };
    }
    if (what == QLatin1String("turn")) {
        return [this] {
            return IsMyTurn();
        };
    }
    if (what == QLatin1String("over")) {
        return [this] {
            return !IsPlaying();
        };
    }
    if (what == QLatin1String("caption")) {
        return [this, argument] {
            return m_window.NetworkDialog().windowTitle().endsWith(argument);
        };
    }
    if (what == QLatin1String("box")) {
        return [this, argument] {
            return m_boxes.contains(argument);
        };
    }
    if (what == QLatin1String("hello")) {
        return [this] {
            return m_window.TalkPanel().Allowed();
        };
    }
    if (what == QLatin1String("talk")) {
        return [this, argument] {
            const QListWidget& lines = m_window.TalkPanel().Lines();
            for (int row = 0; row < lines.count(); ++row) {
                if (lines.item(row)->text().endsWith(QStringLiteral(": ") + argument)) {
                    return true;
                }
            }
            return false;
        };
    }
    if (what == QLatin1String("file")) {
        return [argument] {
            return QFileInfo::exists(argument);
        };
    }
    return {};
}

// Fires at the next untried cell, row by row, whenever it is the player's
// turn, until the game is over. The water around a sunk ship is not tried.
bool CDriver::AutoPlay(int seconds) {
    const int boxesBefore = m_boxesBetweenGames;
    const bool over = RunUntil(seconds, [this, boxesBefore] {
        if (m_boxesBetweenGames > boxesBefore) {
            return true;
        }
        if (IsMyTurn() && !FireAtNextCell()) {
            return true;
        }
        return !IsPlaying();
    });
    if (!over && !m_window.IsDestroyed()) {
        m_observer.Print(QStringLiteral("timeout"), QStringLiteral("autoplay"));
        m_result = DRIVER_TIMED_OUT;
    }
    return over;
}

bool CDriver::FireAtNextCell() {
    const CBoard& enemy = m_window.EnemyField().Board();
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const std::int16_t cell = enemy.Cell(col, row);
            if (cell != CELL_HIT && cell != CELL_SUNK && cell != CELL_MISS &&
                cell != CELL_SUNK_BORDER) {
                ClickAt(m_window.EnemyField(), CellCentre(col, row));
                return true;
            }
        }
    }
    return false;
}

bool CDriver::RunUntil(int seconds, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!m_window.IsDestroyed()) {
        if (done()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        QEventLoop pause;
        QTimer::singleShot(LOOK_INTERVAL_MS, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

bool CDriver::IsPlaying() const {
    return m_window.Controller().Mode() == GameMode::Network ||
           m_window.Controller().Mode() == GameMode::VsComputer;
}

bool CDriver::IsMyTurn() const {
    return IsPlaying() && m_window.Controller().IsMyTurn() &&
           m_window.EnemyField().Board().State() == BoardState::Aiming;
}
