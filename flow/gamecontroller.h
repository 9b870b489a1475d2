// CGameController is the game's flow without a window: the game mode, whose
// turn it is, who fired first against the computer, that computer and its
// level, and the rating of the game won last. It starts games from the menu
// commands, runs the computer's turns, ends games, keeps the rules a
// network game adds, and says which texts the status strip shows as typed
// facts.
//
// It hears the two boards (IBoardEvents) and the network layer
// (INetworkOwner), changes the boards through their named operations, and
// reaches the window only through IGameView and the connection only through
// IGameLink. What it tells the view comes in the order the player must see
// it: a game's end is painted before its box opens. It knows no Qt and runs
// on the user-interface thread.
#pragma once

#include "board.h"
#include "boardevents.h"
#include "computerlevel.h"
#include "computerplayer.h"
#include "gamelink.h"
#include "gamemodes.h"
#include "gameview.h"
#include "menucommand.h"
#include "networkowner.h"

#include <memory>
#include <optional>
#include <string>

// Whose turn the status strip names.
enum class TurnText { None, Yours, Computers, Opponents };

// What the status strip says of hand placement.
enum class PlacingText { None, NextShip, FleetReady };
struct PlacingStatus {
    PlacingText text = PlacingText::None;
    int shipLength = 0; // of the next ship, with NextShip
    int shipsLeft = 0;  // to be placed, with NextShip
};

class CGameController final : public IBoardEvents, public INetworkOwner {
public:
    // fleetHistoryPath is where the player's past fleets are kept for the
    // hard computer; empty keeps none.
    CGameController(IGameView& view, std::string fleetHistoryPath);
    CGameController(const CGameController&) = delete;
    CGameController& operator=(const CGameController&) = delete;

    // The boards it plays on and the connection to the peer, set once when
    // the window has made its boards, before any other call but the queries
    // of mode and turn (the network layer is made before the boards).
    void Attach(CBoard& own, CBoard& enemy, IGameLink& link);

    // The window is up: the player places the fleet first.
    void Start() { m_mode = GameMode::Placing; }
    void OnMenuCommand(MenuCommand command);

    GameMode Mode() const { return m_mode; }
    bool IsMyTurn() const { return m_myTurn; }
    bool IsComputerFirst() const { return m_computerFirst; }
    // The rating of the game won last; 0 before the first win.
    int WonRating() const { return m_wonRating; }
    // The computer of the game against it that was started last.
    const IComputerPlayer& Computer() const { return *m_computer; }

    // The level chosen for the next game against the computer.
    ComputerLevel Level() const { return m_level; }
    void ChooseLevel(ComputerLevel level) { m_level = level; }

    // What the status strip shows.
    // The turn text shows during a game against the computer or a peer.
    bool ShowsTurnText() const;
    TurnText Turn() const;
    PlacingStatus Placing() const;
    // A ship remains to be placed by hand: the strip says how to turn it.
    bool ShowsTurnHint() const;
    // Serving and not yet joined.
    bool IsWaitingForOpponent() const;
    // During a game against the computer: its level.
    std::optional<ComputerLevel> LevelShown() const;

    // What the boards report.
    void OnMove(const MoveRecord& move) override;
    void OnShotFired(CellPos cell) override;
    void OnShotAnswered(NetAnswer answer) override;
    void OnKillsChanged() override;
    void OnComputerTurn() override;
    void OnWon() override;
    void OnLost() override;
    void OnFleetLost() override;
    void OnYourTurn() override;
    void OnTurnPassed() override;
    void OnFleetChanged() override;

    // What the network layer and its dialog report, and ask.
    CBoard& OwnBoard() override { return *m_own; }
    CBoard& EnemyBoard() override { return *m_enemy; }
    void OnServerCreated() override;
    void OnConnected(NetRole role) override;
    void OnConnectionLost() override;
    bool IsPeersTurn() const override;
    bool HasWholeFleet() const override;
    void OnVerdict(Verdict verdict) override;
    void OnStatusChanged() override;
    void OnNewNetworkGame() override;
    void OnServersRefreshed();
    void FillServerList() override;
    void HideNetworkDialog() override;
    void ShowHostAddress(const std::string& dotted) override;

private:
    bool CloseConnectionFirst(MenuCommand command);
    void StartPlacing();
    void StartSingleGame();
    void OpenNetworkGame();
    void StartComputer();
    void RememberPlayersFleet();
    bool EndGame(bool won, int rating);
    void GameWon();
    void GameLost();
    void ShowFinalPosition();
    void ShowNewGame();

    IGameView& m_view;
    const std::string m_fleetHistoryPath;
    CBoard* m_own = nullptr;
    CBoard* m_enemy = nullptr;
    IGameLink* m_link = nullptr;

    GameMode m_mode = GameMode::Over;
    bool m_myTurn = true;
    bool m_computerFirst = false;
    std::unique_ptr<IComputerPlayer> m_computer;
    ComputerLevel m_level = ComputerLevel::Normal;
    ComputerLevel m_gameLevel = ComputerLevel::Normal;
    // Kept with the win: the name dialog is modeless, and a new game may
    // start before the player confirms a name.
    int m_wonRating = 0;
};
