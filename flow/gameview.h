// IGameView is what the game's flow needs of the window that shows it: parts
// repainted and the status strip drawn anew, the game's messages and
// questions, the move log, the sounds, the dialogs and the menu buttons. The
// controller says what happened as typed values; the window words them in
// the player's language and draws them. Every call runs on the
// user-interface thread and returns once it is done: a message or a
// question returns when the player has closed its box.
#pragma once

#include "boardtypes.h"
#include "menucommand.h"
#include "typedaddress.h"

#include <string>

// The parts of the window that the flow has repaint, each a fixed place.
enum class ViewPart {
    OwnBoard,     // the own board's window
    Counters,     // both counts of sunk ships
    OwnCounter,   // the own board's count, with the strip's edge below it
    EnemyCounter, // the enemy board's count, with the strip's edge below it
    TurnText,     // where the status strip says whose turn it is
    PlacingTexts, // where the next ship and the turning hint stand
};

// The game's messages, each shown in a box with an OK key.
enum class GameMessage {
    PlaceShipsFirst,    // a game needs the whole fleet placed
    Won,                // with the rating
    Lost,               // with the rating
    CannotCreateServer, // the player's server could not start
    PlayerJoined,       // a player joined this server: the game starts
    StartPlaying,       // this copy connected to a server: the game starts
    JoiningFailed,      // a running server failed to take a joining player
    Unreachable,        // the router opened no port a player from the internet can reach
    Ipv6Closed,         // the same, and the router keeps this computer's IPv6 address closed
    ConnectionLost,     // the game connection ended
    FleetsNotKept,      // the file of past fleets cannot be read, so it is left alone
    // Another game on the same connection (the peer's name in the box):
    RematchDeclined,   // the peer does not want it
    RematchWithdrawn,  // the peer took its offer back before the player answered
    RematchUnanswered, // the peer did not answer this side's offer in time
    RematchCalledOff,  // the peer took its offer back as the player took it
};

// The game's Yes/No questions.
enum class GameQuestion {
    EndConnection, // a game would replace the connection, or a server waiting for one
    GoFirst,       // the player fires first in a game against the computer
    EndGame,       // a game being played would end
    // Another game on the same connection, with the peer's name:
    OfferRematch,  // this side offers it (No opens the network dialog as before)
    AcceptRematch, // the peer offers it
    KeepFleet,     // the player keeps the fleet of the last game (No: a new one at random)
};

// Who said a line of talk.
enum class Speaker { Player, Peer };

class IGameView {
public:
    // Repaints part later, as a window repaints what became invalid.
    virtual void Repaint(ViewPart part) = 0;
    // Paints both boards and the window at once, before a box opens over them.
    virtual void PaintNow() = 0;
    // Draws the status strip anew from the controller's state, at once.
    virtual void UpdateStatus() = 0;

    virtual void ShowMessage(GameMessage message, int rating = 0) = 0;
    // No connection to a server was made, and why.
    virtual void ShowConnectFailure(net::DialFailure failure) = 0;
    // False only when the player answered No.
    virtual bool Ask(GameQuestion question) = 0;

    // A line of talk (UTF-8), and that the peer's lines came too fast and
    // some were dropped.
    virtual void ShowTalk(Speaker speaker, const std::string& text) = 0;
    virtual void ShowTalkDropped() = 0;

    virtual void AppendMove(const MoveRecord& move) = 0;
    virtual void ClearMoves() = 0;

    virtual void CueNewGame() = 0;
    // A resolved shot of either side.
    virtual void CueShot(ShotOutcome outcome) = 0;
    virtual void CueGameEnd(bool won) = 0;

    // A new game began: the enemy board aims from its top-left cell again,
    // and a screen reader learns the counters.
    virtual void ShowNewGame() = 0;
    // The key of command goes dark, as after its press was handled.
    virtual void UnlightButton(MenuCommand command) = 0;

    // The dialogs, each opened centred over the window.
    virtual void OpenAbout() = 0;
    virtual void OpenNetworkDialog() = 0;
    // The name dialog of a rated win.
    virtual void OpenSaveDialog() = 0;

    // The network dialog: the server table in its list, hidden, and this
    // host's address in its caption; whether it shows that a dial is under
    // way, with the way to cancel it, in place of its other commands.
    virtual void FillServerList() = 0;
    virtual void HideNetworkDialog() = 0;
    virtual void ShowDialing(bool dialing) = 0;
    virtual void ShowHostAddress(const std::string& dotted) = 0;

protected:
    ~IGameView() = default;
};
