// The controller's menu: placing the fleet, the game against the computer,
// opening the network game, and what the status strip shows.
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
    m_keyboard.emplace(enemy);
    m_computerSide.emplace(own);
    m_peer.emplace(link);
    m_turn = &*m_keyboard;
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

// The player is asked before a connection, or a server waiting for one,
// ends; false when the player keeps it.
bool CGameController::MayEndConnection() {
    return (!m_link->HasListeningSocket() && !m_link->HasGameSocket()) ||
           m_view.Ask(GameQuestion::EndConnection);
}

bool CGameController::MayEndGame() {
    const bool playing =
        m_mode == GameMode::VsComputer || (m_mode == GameMode::Network && m_link->HasGameSocket());
    return !playing || m_view.Ask(GameQuestion::EndGame);
}

// Before a local game replaces a game against the computer or a connection
// the player is asked; false when the player keeps it.
bool CGameController::CloseConnectionFirst(MenuCommand command) {
    if (m_mode == GameMode::VsComputer && !MayEndGame()) {
        m_view.UnlightButton(command);
        return false;
    }
    if (m_link->HasListeningSocket() || m_link->HasGameSocket()) {
        m_view.UnlightButton(command);
        if (!MayEndConnection()) {
            return false;
        }
    }
    CloseConnection();
    return true;
}

void CGameController::CloseConnection() {
    m_link->CloseConnection();
    m_view.ShowDialing(false);
}

bool CGameController::PlaceFleetAtRandom() {
    if (m_mode == GameMode::Placing && !m_own->IsPlacingByHand() && !m_own->IsPlaced()) {
        m_own->StartPlacing();
        m_view.Repaint(ViewPart::PlacingTexts);
    }
    return m_own->FillFleetAtRandom();
}

void CGameController::StartPlacing() {
    if (CloseConnectionFirst(MenuCommand::Ships)) {
        PlaceAnew();
    }
}

// An empty own board takes the ships one by one.
void CGameController::PlaceAnew() {
    m_view.ClearMoves();
    m_own->StartPlacing();
    m_enemy->Clear();
    m_view.Repaint(ViewPart::PlacingTexts);
    m_mode = GameMode::Placing;
    m_view.UpdateStatus();
    ShowNewGame();
}

// The computer's opening shots, if it goes first, are heard and logged
// before the new game's counters and sound.
void CGameController::StartSingleGame() {
    if (!CloseConnectionFirst(MenuCommand::Single)) {
        return;
    }
    if (!m_own->RestoreFleet()) {
        m_view.ShowMessage(GameMessage::PlaceShipsFirst);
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
    ObserveStart(LevelOpponent(m_gameLevel), playerFirst);
    GiveTurn(m_computerFirst ? static_cast<IGameSide&>(*m_computerSide) : *m_keyboard);
    ShowNewGame();
}

void CGameController::OpenNetworkGame() {
    if (OfferRematch()) {
        return;
    }
    if (!m_own->RestoreFleet()) {
        m_view.ShowMessage(GameMessage::PlaceShipsFirst);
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
    const FleetHistory history = m_gameLevel == ComputerLevel::Hard
                                     ? LoadFleetHistory(m_fleetHistoryPath).value_or(FleetHistory{})
                                     : FleetHistory{};
    LayComputerFleet(m_gameLevel, *m_enemy, NextRunSeed());
    m_computer = MakeComputerPlayer(m_gameLevel, NextRunSeed(), history);
    m_computerSide->Play(*m_computer);
    m_opponent = &*m_computerSide;
}

// At the end of a game against the computer, whatever its level, the fleet
// the player hid joins the history; a history that cannot be kept is let go.
// A file that cannot be read is left as it is, and the player hears it once.
void CGameController::RememberPlayersFleet() {
    if (m_fleetHistoryPath.empty()) {
        return;
    }
    std::optional<FleetHistory> history = LoadFleetHistory(m_fleetHistoryPath);
    if (!history) {
        if (!m_toldFleetsNotKept) {
            m_toldFleetsNotKept = true;
            m_view.ShowMessage(GameMessage::FleetsNotKept, 0);
        }
        return;
    }
    RememberFleet(*history, FleetOf(*m_own));
    SaveFleetHistory(m_fleetHistoryPath, *history);
}

void CGameController::OnFleetChanged() {
    m_view.UpdateStatus();
    FleetStandsForRematch();
}

// A new game shows its counters and aims from the top-left cell at once, not
// only from its first shot on; after the computer's opening shots the own
// counter says what they sank.
void CGameController::ShowNewGame() {
    m_view.Repaint(ViewPart::Counters);
    m_view.ShowNewGame();
    m_view.CueNewGame();
}

bool CGameController::ShowsTurnText() const {
    return IsPlaying();
}

TurnText CGameController::Turn() const {
    if (IsMyTurn()) {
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

void CGameController::ObserveStart(Opponent opponent, bool playerFirst) {
    TellEnd();
    if (m_observer != nullptr) {
        m_observer->OnGameStarted({opponent, opponent == Opponent::Network ? RecordedPeer() : "",
                                   playerFirst, FleetOf(*m_own)});
    }
}

void CGameController::ObserveShot(const MoveRecord& move) {
    if (m_observer != nullptr) {
        m_observer->OnShot(move);
    }
}

// With both sides' tallies as the boards count them when the game ends.
void CGameController::KeepEnd(bool won) {
    m_untoldEnd = GameEnd{won ? Outcome::Won : Outcome::Lost,
                          {m_enemy->Shots(), m_enemy->Hits(), m_enemy->Kills()},
                          {m_own->Shots(), m_own->Hits(), m_own->Kills()}};
}

void CGameController::TellEnd() {
    const std::optional<GameEnd> end = std::exchange(m_untoldEnd, std::nullopt);
    if (end && m_observer != nullptr) {
        m_observer->OnGameEnded(end->outcome, end->player, end->opposing);
    }
}
