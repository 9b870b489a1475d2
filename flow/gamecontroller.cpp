#include "gamecontroller.h"

#include "fleethistoryfile.h"
#include "fleetlayouts.h"
#include "normalcomputer.h"
#include "runseed.h"

#include <utility>

CGameController::CGameController(IGameView& view, std::string fleetHistoryPath)
    : m_view(view), m_fleetHistoryPath(std::move(fleetHistoryPath)),
      m_computer(std::make_unique<CNormalComputer>()) {}

void CGameController::Attach(CBoard& own, CBoard& enemy, IGameLink& link) {
    m_own = &own;
    m_enemy = &enemy;
    m_link = &link;
}

void CGameController::OnMenuCommand(MenuCommand command) {
    switch (command) {
    case MenuCommand::Ships:
        StartPlacing();
        break;
    case MenuCommand::Single:
        StartSingleGame();
        break;
    case MenuCommand::Network:
        OpenNetworkGame();
        break;
    case MenuCommand::Help:
        m_view.OpenAbout();
        break;
    }
}

// Before a local game replaces a connection the player is asked; false when
// the player keeps it.
bool CGameController::CloseConnectionFirst(MenuCommand command) {
    if (m_link->HasListeningSocket() || m_link->HasGameSocket()) {
        m_view.UnlightButton(command);
        if (!m_view.Ask(GameQuestion::EndConnection)) {
            return false;
        }
    }
    m_link->CloseConnection();
    return true;
}

void CGameController::StartPlacing() {
    if (!CloseConnectionFirst(MenuCommand::Ships)) {
        return;
    }
    m_view.ClearMoves();
    m_own->StartPlacing();
    m_enemy->Clear();
    m_view.Repaint(ViewPart::PlacingTexts);
    m_mode = GameMode::Placing;
    m_view.UpdateStatus();
    ShowNewGame();
}

void CGameController::StartSingleGame() {
    if (!CloseConnectionFirst(MenuCommand::Single)) {
        return;
    }
    if (!m_own->RestoreFleet()) {
        m_view.ShowMessage(GameMessage::PlaceShipsFirst, 0);
        m_view.UnlightButton(MenuCommand::Single);
        return;
    }
    m_mode = GameMode::VsComputer;
    m_enemy->PrepareComputerGame();
    m_own->PrepareComputerGame();
    const bool playerFirst = m_view.Ask(GameQuestion::GoFirst);
    m_view.ClearMoves();
    m_view.UnlightButton(MenuCommand::Single);
    m_computerFirst = !playerFirst;
    StartComputer();
    if (m_computerFirst) {
        m_own->ComputerMove(*m_computer);
        m_view.Repaint(ViewPart::OwnBoard);
    }
    m_myTurn = true;
    m_enemy->Aim();
    m_view.UpdateStatus();
    OnStatusChanged();
    ShowNewGame();
}

void CGameController::OpenNetworkGame() {
    if (!m_own->RestoreFleet()) {
        m_view.ShowMessage(GameMessage::PlaceShipsFirst, 0);
        m_view.UnlightButton(MenuCommand::Network);
        return;
    }
    m_view.ClearMoves();
    m_enemy->Clear();
    m_view.FillServerList();
    m_view.OpenNetworkDialog();
}

// The computer's fleet and its player for a new game, at the chosen level.
void CGameController::StartComputer() {
    m_gameLevel = m_level;
    const FleetHistory history =
        m_gameLevel == ComputerLevel::Hard ? LoadFleetHistory(m_fleetHistoryPath) : FleetHistory{};
    LayComputerFleet(m_gameLevel, *m_enemy, NextRunSeed());
    m_computer = MakeComputerPlayer(m_gameLevel, NextRunSeed(), history);
}

// At the end of a game against the computer, whatever its level, the fleet
// the player hid joins the history; a history that cannot be kept is let go.
void CGameController::RememberPlayersFleet() {
    if (m_fleetHistoryPath.empty()) {
        return;
    }
    FleetHistory history = LoadFleetHistory(m_fleetHistoryPath);
    RememberFleet(history, FleetOf(*m_own));
    SaveFleetHistory(m_fleetHistoryPath, history);
}

void CGameController::OnMove(const MoveRecord& move) {
    m_view.AppendMove(move);
    // The shot that won against the computer is heard with the win.
    if (m_mode != GameMode::Over) {
        m_view.CueShot(move.result);
    }
}

void CGameController::OnShotFired(CellPos cell) {
    m_link->SendShot(cell);
}

void CGameController::OnShotAnswered(NetAnswer answer) {
    m_link->SendAnswer(answer);
}

void CGameController::OnKillsChanged() {
    m_view.Repaint(ViewPart::Counters);
}

// The player's shot missed: the computer fires until it misses, then the
// player has the turn again unless the computer has won.
void CGameController::OnComputerTurn() {
    m_view.Repaint(ViewPart::EnemyCounter);
    m_myTurn = false;
    m_view.UpdateStatus();
    m_own->ComputerMove(*m_computer);
    m_view.Repaint(ViewPart::OwnCounter);
    if (m_mode == GameMode::VsComputer) {
        m_myTurn = true;
        m_view.UpdateStatus();
        m_enemy->Aim();
    }
}

void CGameController::OnWon() {
    GameWon();
}

void CGameController::OnLost() {
    GameLost();
}

// The peer declares the end of the game; nothing changes here before.
void CGameController::OnFleetLost() {}

void CGameController::OnYourTurn() {
    m_myTurn = true;
    m_view.UpdateStatus();
    m_enemy->Aim();
}

void CGameController::OnTurnPassed() {
    m_myTurn = false;
    m_view.Repaint(ViewPart::TurnText);
}

void CGameController::OnFleetChanged() {
    m_view.UpdateStatus();
}

// Either end: against the computer the player's fleet is remembered; the
// final position shows before the end is heard and its box opens. True when
// the game was against the computer.
bool CGameController::EndGame(bool won, int rating) {
    const bool againstComputer = m_mode == GameMode::VsComputer;
    if (againstComputer) {
        RememberPlayersFleet();
    }
    ShowFinalPosition();
    m_view.CueGameEnd(won);
    m_view.ShowMessage(won ? GameMessage::Won : GameMessage::Lost, rating);
    return againstComputer;
}

void CGameController::GameWon() {
    const int rating = m_enemy->Accuracy();
    m_wonRating = rating;
    const bool againstComputer = EndGame(true, rating);
    // A win over the easy computer is not rated against the champions.
    if (rating > 0 && (!againstComputer || IsRatedLevel(m_gameLevel))) {
        m_view.OpenSaveDialog();
    }
}

// After a loss to the computer its ships that were never sunk are shown; a
// network opponent's fleet stays its own.
void CGameController::GameLost() {
    m_enemy->Stop();
    if (EndGame(false, m_enemy->Accuracy())) {
        m_enemy->ShowSurvivors();
    }
}

// The game is over before its end message opens, and the player sees it
// there: the last shot on its board, both counters, an empty status strip.
void CGameController::ShowFinalPosition() {
    m_mode = GameMode::Over;
    m_view.Repaint(ViewPart::Counters);
    m_view.PaintNow();
    m_view.UpdateStatus();
}

// A new game shows its counters and aims from the top-left cell at once, not
// only from its first shot on; after the computer's opening shots the own
// counter says what they sank.
void CGameController::ShowNewGame() {
    m_view.Repaint(ViewPart::Counters);
    m_view.ShowNewGame();
    m_view.CueNewGame();
}

void CGameController::OnServerCreated() {
    m_mode = GameMode::Over;
}

void CGameController::OnConnected(NetRole role) {
    m_myTurn = role == NetRole::Server;
    m_mode = GameMode::Network;
    m_own->JoinNetworkGame();
    m_enemy->JoinNetworkGame();
}

void CGameController::OnConnectionLost() {
    m_mode = GameMode::Over;
    m_own->LeaveNetworkGame();
    m_enemy->LeaveNetworkGame();
}

bool CGameController::IsPeersTurn() const {
    return m_mode == GameMode::Network && !m_myTurn;
}

bool CGameController::HasWholeFleet() const {
    return m_own->IsPlaced();
}

void CGameController::OnVerdict(Verdict verdict) {
    if (verdict == Verdict::Won) {
        GameWon();
    } else {
        GameLost();
    }
}

void CGameController::OnStatusChanged() {
    m_view.Repaint(ViewPart::TurnText);
}

void CGameController::OnNewNetworkGame() {
    m_own->RestoreFleet();
    m_enemy->Clear();
    ShowNewGame();
}

// The refresh has refilled the table; a selected row must name the entry it
// shows.
void CGameController::OnServersRefreshed() {
    FillServerList();
}

void CGameController::FillServerList() {
    m_view.FillServerList();
}

void CGameController::HideNetworkDialog() {
    m_view.HideNetworkDialog();
}

void CGameController::ShowHostAddress(const std::string& dotted) {
    m_view.ShowHostAddress(dotted);
}

bool CGameController::ShowsTurnText() const {
    return m_mode == GameMode::VsComputer || m_mode == GameMode::Network;
}

TurnText CGameController::Turn() const {
    if (m_myTurn) {
        return TurnText::Yours;
    }
    if (m_mode == GameMode::VsComputer) {
        return TurnText::Computers;
    }
    if (m_mode == GameMode::Network) {
        return TurnText::Opponents;
    }
    return TurnText::None;
}

PlacingStatus CGameController::Placing() const {
    if (m_mode != GameMode::Placing || m_own->State() != BoardState::Placing) {
        return {};
    }
    if (m_own->IsPlaced()) {
        return {PlacingText::FleetReady, 0, 0};
    }
    return {PlacingText::NextShip, m_own->ShipLength(), FLEET_SHIPS - m_own->PlacedCount()};
}

bool CGameController::ShowsTurnHint() const {
    return m_mode == GameMode::Placing && m_own->IsPlacingByHand();
}

bool CGameController::IsWaitingForOpponent() const {
    return m_mode == GameMode::Over && m_link->HasListeningSocket() && !m_link->HasGameSocket();
}

std::optional<ComputerLevel> CGameController::LevelShown() const {
    if (m_mode != GameMode::VsComputer) {
        return std::nullopt;
    }
    return m_gameLevel;
}
