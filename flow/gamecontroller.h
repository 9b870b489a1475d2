// CGameController is the game's flow without a window, and the referee of
// every game: the game mode, whose turn it is, who fired first against the
// computer, that computer and its level, and the rating of the game won
// last. It starts games from the menu commands and the network dialog,
// decides which shot counts, what it did, who fires next and when a game
// ends, and says which texts the status strip shows as typed facts.
//
// The player at the keyboard, the computer and the network peer are its
// sides (IGameSide); every shot of every side goes through Shoot, and what
// it did through Landed (referee.cpp). It hears the boards' input
// (IBoardEvents) and the network layer's events (INetworkOwner), changes
// the boards through their named operations, and reaches the window only
// through IGameView and the connection only through IGameLink. Every
// message and question to the player comes from here, in the order the
// player must see it: a game's end is painted before its box opens.
// Whoever keeps the record of games hears each game's start, shots and end
// through IGameObserver. It knows no Qt and runs on the user-interface
// thread.
#pragma once

#include "board.h"
#include "boardevents.h"
#include "computerlevel.h"
#include "computerplayer.h"
#include "gamelink.h"
#include "gamemodes.h"
#include "gameobserver.h"
#include "gamesides.h"
#include "gameview.h"
#include "menucommand.h"
#include "networkowner.h"
#include "rematch.h"

#include <memory>
#include <optional>
#include <string>

// Whose turn the status strip names.
enum class TurnText { None, Yours, Computers, Opponents };

// What the status strip says of the network peer: its name, that this
// side's offer of another game waits for its answer, that this side's fleet
// for another game stands and the peer's not yet, or, until the first shot of
// another game, who begins it.
enum class PeerText { None, Opponent, AwaitingAnswer, PeerPlacing, YouBegin, PeerBegins };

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

    // Who hears each game from now on.
    void Observe(IGameObserver& observer) { m_observer = &observer; }

    // The window is up: the player places the fleet first.
    void Start() { m_mode = GameMode::Placing; }
    void OnMenuCommand(MenuCommand command);
    // The whole fleet at random around the ships placed by hand so far (the
    // A key, and the way on from "Place your ships first"); at the start,
    // before any placing, the own board is made ready for placing first.
    // False when nothing was placed (in or after a game, or the fleet is whole).
    bool PlaceFleetAtRandom();
    // Asks the player before a game being played (against the computer, or
    // with a joined peer) ends; false when the player keeps it.
    bool MayEndGame();

    // The network dialog's commands. Each needs the whole fleet placed and
    // the player's leave to end a running connection.
    void CreateServer(bool openRouterPorts);
    // index is a row of the server table. The window runs on while it
    // connects, and the player may cancel.
    void ConnectToServer(int index);
    void ConnectToTyped(const net::TypedServer& typed);
    void CancelDial();

    GameMode Mode() const { return m_mode; }
    // The player's turn; so it is before the boards are attached.
    bool IsMyTurn() const { return !m_keyboard || m_turn == &*m_keyboard; }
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
    PeerText Peer() const;

    // The boards' input.
    void OnShotChosen(CellPos cell) override;
    void OnFleetChanged() override;

    // What the network layer reports.
    void OnConnected() override;
    void OnDialFailed(net::DialFailure failure) override;
    void OnPeerJoined() override;
    void OnPeerShot(CellPos cell) override;
    void OnPeerAnswer(ShotOutcome outcome) override;
    void OnPeerVerdict(Verdict verdict) override;
    void OnConnectionLost() override;
    void OnServerFailed(ServerFailure failure) override;
    void OnServersChanged() override;
    void OnHostAddress(const std::string& address) override;
    void OnPeerHello(const net::Hello& hello) override;
    void OnPeerRematch(const net::PeerMessage& message) override;
    void OnPeerTalk(const std::string& text) override;
    void OnPeerTalkDropped() override;
    void OnRematchUnanswered() override;

    // The player says a line of talk to the peer (UTF-8, as typed).
    void Say(const std::string& text);

private:
    // referee.cpp: a shot of any side, what it did, the turn, the end.
    void Shoot(IGameSide& shooter, CellPos cell);
    void Landed(IGameSide& shooter, CellPos cell, ShotOutcome outcome);
    void GiveTurn(IGameSide& side);
    bool IsPlaying() const { return m_mode == GameMode::VsComputer || m_mode == GameMode::Network; }
    bool EndGame(bool won, int rating);
    void GameWon();
    void GameLost();
    void ShowFinalPosition();

    // gamecontroller.cpp: the menu's games.
    bool CloseConnectionFirst(MenuCommand command);
    // Ends the connection, the server or the dial, without asking.
    void CloseConnection();
    bool MayEndConnection();
    void StartPlacing();
    void PlaceAnew();
    void StartSingleGame();
    void OpenNetworkGame();
    void StartComputer();
    void RememberPlayersFleet();
    void ShowNewGame();

    // networkgame.cpp: the network game's start.
    bool MayStartNetworkGame();
    void Dialing(NetResult started);
    void JoinNetworkGame(NetRole role);
    void ShowNewNetworkGame();

    // playagain.cpp: another game on the same connection.
    bool OfferRematch();
    bool ChooseFleet();
    void FollowRematch(const net::RematchOutcome& outcome);
    void PlaceForRematch();
    void FleetStandsForRematch();
    void StartRematch(bool firesFirst);
    void CallOffRematch();

    // The record of games: what the observer hears, all told from here. A
    // game's end is kept as it ends and told once its box has closed, or
    // before another game starts from within that box.
    void ObserveStart(Opponent opponent, bool playerFirst);
    void ObserveShot(const MoveRecord& move);
    void KeepEnd(bool won);
    void TellEnd();
    std::string RecordedPeer() const;

    IGameView& m_view;
    IGameObserver* m_observer = nullptr;
    struct GameEnd {
        Outcome outcome;
        SideTally player;
        SideTally opposing;
    };
    std::optional<GameEnd> m_untoldEnd; // kept, and not yet told to the observer
    const std::string m_fleetHistoryPath;
    bool m_toldFleetsNotKept = false;
    CBoard* m_own = nullptr;
    CBoard* m_enemy = nullptr;
    IGameLink* m_link = nullptr;
    // The sides, made with the boards and the link.
    std::optional<CKeyboardSide> m_keyboard;
    std::optional<CComputerSide> m_computerSide;
    std::optional<CPeerSide> m_peer;
    IGameSide* m_opponent = nullptr; // the computer or the peer, in a game
    IGameSide* m_turn = nullptr;     // the side whose turn it is

    GameMode m_mode = GameMode::Over;
    bool m_computerFirst = false;
    std::unique_ptr<IComputerPlayer> m_computer;
    ComputerLevel m_level = ComputerLevel::Normal;
    ComputerLevel m_gameLevel = ComputerLevel::Normal;
    // The agreement on another game on the connection, from the connection's first game.
    std::optional<net::CRematch> m_rematch;
    bool m_keepFleet = true; // the player's choice for the game agreed
    // Kept with the win: the name dialog is modeless, and a new game may
    // start before the player confirms a name.
    int m_wonRating = 0;
};
