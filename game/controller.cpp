// The game controller's half of CKelvoraDlg: the boards' and dialogs' events,
// menu commands, the turn cycle against the computer, the ends of a game and
// the status text.
#include "game/kelvoradlg.h"

#include "net/networktext.h"
#include "platform/messagebox.h"

namespace {

struct GameText {
    Q_DECLARE_TR_FUNCTIONS(Game)
};

constexpr int KIND_SHIPS = 1;
constexpr int KIND_NETWORK = 2;
constexpr int KIND_SINGLE = 3;

QString PlaceShipsFirst() {
    return GameText::tr("Place your ships first");
}

// Where the placing text and the turning hint stand in the bottom strip.
constexpr int PLACING_TEXT_LEFT = 340;
constexpr int TURN_HINT_LEFT = 105;
constexpr int TURN_HINT_WIDTH = 150;
QString TurnHint() {
    //: Under the own board while placing: the right mouse button turns the ship
    return GameText::tr("right button turns");
}

} // namespace

void CKelvoraDlg::OnMove(const MoveRecord& move) {
    m_movesBox->AppendMove(move);
    // The shot that won against the computer is heard with the win.
    if (m_gameMode != GAME_OVER) {
        m_sounds.OnShot(move.result);
    }
}

void CKelvoraDlg::OnShotFired(CellPos cell) {
    m_network.SendShot(cell);
}

void CKelvoraDlg::OnShotAnswered(NetAnswer answer) {
    m_network.SendAnswer(answer);
}

void CKelvoraDlg::OnKillsChanged() {
    RepaintCounters();
}

void CKelvoraDlg::OnWon() {
    OnGameWon();
}

void CKelvoraDlg::OnLost() {
    OnGameLost();
}

// The peer declares the end of the game; nothing changes here before.
void CKelvoraDlg::OnFleetLost() {}

void CKelvoraDlg::OnYourTurn() {
    m_myTurn = true;
    UpdateStatus();
    m_enemyBoard->Board().Aim();
}

void CKelvoraDlg::OnTurnPassed() {
    m_myTurn = false;
    RepaintRect(340, 307, 430, 325);
}

void CKelvoraDlg::OnFleetChanged() {
    UpdateStatus();
}

void CKelvoraDlg::OnStatusChanged() {
    RepaintRect(340, 307, 430, 325);
}

void CKelvoraDlg::OnNewNetworkGame() {
    m_ownBoard->Board().RestoreFleet();
    m_enemyBoard->Board().Clear();
    ShowNewGame();
}

// The refresh has refilled the table; a selected row must name the entry it
// shows.
void CKelvoraDlg::OnServersRefreshed() {
    FillServerList();
}

void CKelvoraDlg::OnMenuCommand(MenuCommand command) {
    switch (command) {
    case MENU_SHIPS:
        StartPlacing();
        break;
    case MENU_SINGLE:
        StartSingleGame();
        break;
    case MENU_NETWORK:
        OpenNetworkGame();
        break;
    case MENU_HELP:
        ShowAbout();
        break;
    }
}

// Before a local game replaces a connection the player is asked; false when
// the player keeps it.
bool CKelvoraDlg::CloseConnectionFirst(int kind) {
    if (m_network.HasListeningSocket() || m_network.HasGameSocket()) {
        UnlightButton(kind);
        const QString question = NetworkText::tr("Do you want to end the connection?");
        if (platform::MessageBox(question, platform::MB_YESNO) == platform::IDNO) {
            return false;
        }
    }
    m_network.CloseConnection();
    return true;
}

void CKelvoraDlg::StartPlacing() {
    if (!CloseConnectionFirst(KIND_SHIPS)) {
        return;
    }
    m_movesBox->DeleteAllItems();
    m_ownBoard->Board().StartPlacing();
    m_enemyBoard->Board().Clear();
    RepaintRect(335, 300, 355, 345);
    RepaintRect(105, 300, 130, 345);
    m_gameMode = GAME_PLACING;
    UpdateStatus();
    ShowNewGame();
}

void CKelvoraDlg::StartSingleGame() {
    if (!CloseConnectionFirst(KIND_SINGLE)) {
        return;
    }
    if (!m_ownBoard->Board().RestoreFleet()) {
        platform::MessageBox(PlaceShipsFirst());
        UnlightButton(KIND_SINGLE);
        return;
    }
    m_gameMode = GAME_VS_COMPUTER;
    m_enemyBoard->Board().PrepareComputerGame();
    m_ownBoard->Board().PrepareComputerGame();
    const int answer =
        platform::MessageBox(GameText::tr("Will you go first???"), platform::MB_YESNO);
    m_movesBox->DeleteAllItems();
    UnlightButton(KIND_SINGLE);
    m_computerFirst = answer == platform::IDNO;
    StartComputer();
    if (m_computerFirst) {
        m_ownBoard->Board().ComputerMove(*m_computer);
        m_ownBoard->Invalidate();
    }
    m_myTurn = true;
    m_enemyBoard->Board().Aim();
    UpdateStatus();
    OnStatusChanged();
    ShowNewGame();
}

void CKelvoraDlg::OpenNetworkGame() {
    if (!m_ownBoard->Board().RestoreFleet()) {
        platform::MessageBox(PlaceShipsFirst());
        UnlightButton(KIND_NETWORK);
        return;
    }
    m_movesBox->DeleteAllItems();
    m_enemyBoard->Board().Clear();
    FillServerList();
    CenterOver(*m_networkDlg);
    m_networkDlg->ShowDialog(true);
}

void CKelvoraDlg::ShowAbout() {
    CenterOver(*m_aboutDlg);
    m_aboutDlg->ShowDialog(true);
}

void CKelvoraDlg::ShowRules() {
    CenterOver(*m_rulesDlg);
    m_rulesDlg->ShowDialog(true);
}

// The player's shot missed: the computer fires until it misses, then the
// player has the turn again unless the computer has won.
void CKelvoraDlg::OnComputerTurn() {
    RepaintRect(305, 303, 330, 325);
    m_myTurn = false;
    UpdateStatus();
    m_ownBoard->Board().ComputerMove(*m_computer);
    RepaintRect(77, 303, 110, 325);
    if (m_gameMode == GAME_VS_COMPUTER) {
        m_myTurn = true;
        UpdateStatus();
        m_enemyBoard->Board().Aim();
    }
}

// The rating is kept with the win: the name dialog is modeless, and a new
// game may start before the player confirms a name.
void CKelvoraDlg::OnGameWon() {
    const int rating = m_enemyBoard->Board().Accuracy();
    m_wonRating = rating;
    const bool againstComputer = m_gameMode == GAME_VS_COMPUTER;
    if (againstComputer) {
        RememberPlayersFleet();
    }
    ShowFinalPosition();
    m_sounds.OnGameEnd(true);
    platform::MessageBox(
        GameText::tr("Congratulations. You have won. :-))) Your rating: %1").arg(rating));
    // A win over the easy computer is not rated against the champions.
    if (rating > 0 && (!againstComputer || IsRatedLevel(m_gameLevel))) {
        CenterOver(*m_saveDlg);
        m_saveDlg->ShowDialog(true);
    }
}

// After a loss to the computer its ships that were never sunk are shown; a
// network opponent's fleet stays its own.
void CKelvoraDlg::OnGameLost() {
    m_enemyBoard->Board().Stop();
    const int rating = m_enemyBoard->Board().Accuracy();
    const bool againstComputer = m_gameMode == GAME_VS_COMPUTER;
    if (againstComputer) {
        RememberPlayersFleet();
    }
    ShowFinalPosition();
    m_sounds.OnGameEnd(false);
    platform::MessageBox(GameText::tr("Sorry, you have lost. :-(( Your rating: %1").arg(rating));
    if (againstComputer) {
        m_enemyBoard->Board().ShowSurvivors();
    }
}

// A new game shows its counters and aims from the top-left cell at once, not
// only from its first shot on; after the computer's opening shots the own
// counter says what they sank.
void CKelvoraDlg::ShowNewGame() {
    RepaintCounters();
    m_enemyBoard->ResetAimFrame();
    UpdateAccessibleTexts();
    m_sounds.OnNewGame();
}

void CKelvoraDlg::RepaintCounters() {
    RepaintRect(305, 303, 330, 320);
    RepaintRect(77, 303, 110, 320);
}

// The game is over before its end message opens, and the player sees it
// there: the last shot on its board, both counters, an empty status strip.
void CKelvoraDlg::ShowFinalPosition() {
    m_gameMode = GAME_OVER;
    RepaintCounters();
    for (CField* board : {m_ownBoard.get(), m_enemyBoard.get()}) {
        board->Invalidate();
        board->UpdateWindow();
    }
    UpdateWindow();
    UpdateStatus();
}

void CKelvoraDlg::UnlightButton(int kind) {
    CButWnd& button = *m_buttons[static_cast<std::size_t>(kind - 1)];
    button.Unlight();
}

void CKelvoraDlg::RepaintRect(int left, int top, int right, int bottom) {
    InvalidateRect(QRect(left, top, right - left, bottom - top));
}

QString CKelvoraDlg::StatusText() const {
    if (m_myTurn) {
        return GameText::tr("Your turn");
    }
    if (m_gameMode == GAME_VS_COMPUTER) {
        return GameText::tr("Computer's turn");
    }
    if (m_gameMode == GAME_NETWORK) {
        return GameText::tr("Opponent's turn");
    }
    return QString();
}

QString CKelvoraDlg::PlacingText() const {
    if (m_gameMode != GAME_PLACING || m_ownBoard->Board().State() != BOARD_PLACING) {
        return QString();
    }
    if (m_ownBoard->Board().IsPlaced()) {
        return GameText::tr("Fleet ready");
    }
    //: The next ship's length in decks, and how many ships are still to place
    return GameText::tr("%1-decker, %2 to go")
        .arg(m_ownBoard->Board().ShipLength())
        .arg(FLEET_SHIPS - m_ownBoard->Board().PlacedCount());
}

QString CKelvoraDlg::StatusStripText() const {
    if (IsWaitingForOpponent()) {
        return WaitingText();
    }
    if (m_gameMode == GAME_VS_COMPUTER || m_gameMode == GAME_NETWORK) {
        return StatusText();
    }
    return ShowsTurnHint() ? PlacingText() + QStringLiteral(", ") + TurnHint() : PlacingText();
}

bool CKelvoraDlg::ShowsTurnHint() const {
    return m_gameMode == GAME_PLACING && m_ownBoard->Board().IsPlacingByHand();
}

QString CKelvoraDlg::WaitingText() {
    return GameText::tr("Waiting for a player");
}

bool CKelvoraDlg::IsWaitingForOpponent() const {
    return m_gameMode == GAME_OVER && m_network.HasListeningSocket() && !m_network.HasGameSocket();
}

void CKelvoraDlg::UpdateStatus() {
    platform::WindowDC dc = GetDC();
    dc.BitBlt(380, 307, 100, 20, *m_backBuffer, 380, 307);
    dc.BitBlt(PLACING_TEXT_LEFT, 307, 380 - PLACING_TEXT_LEFT, 20, *m_backBuffer, PLACING_TEXT_LEFT,
              307);
    dc.BitBlt(TURN_HINT_LEFT, 307, TURN_HINT_WIDTH, 20, *m_backBuffer, TURN_HINT_LEFT, 307);
    dc.SetBkMode(platform::BkMode::Transparent);
    if (m_gameMode == GAME_VS_COMPUTER || m_gameMode == GAME_NETWORK) {
        dc.TextOut(380, 307, StatusText());
    }
    if (IsWaitingForOpponent()) {
        dc.TextOut(340, 307, WaitingText());
    }
    DrawPlacingText(dc);
    DrawLevelText(dc);
    UpdateAccessibleTexts();
}

// The next ship in the status strip, how to turn it under the own board.
void CKelvoraDlg::DrawPlacingText(platform::Surface& dc) {
    dc.TextOut(PLACING_TEXT_LEFT, 307, PlacingText());
    if (ShowsTurnHint()) {
        dc.TextOut(TURN_HINT_LEFT, 307, TurnHint());
    }
}
