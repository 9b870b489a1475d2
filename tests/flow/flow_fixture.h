// A fixture for the game's flow without a window: a view and a connection
// that write down what they are told, as lines in the order they are told,
// and two real boards whose random fleets come from a fixed seed.
#pragma once

#include "boardtext.h"
#include "gamecontroller.h"
#include "seeded_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flowtest {

using Calls = std::vector<std::string>;

inline const char* TurnName(TurnText turn) {
    switch (turn) {
    case TurnText::Yours:
        return "yours";
    case TurnText::Computers:
        return "computer's";
    case TurnText::Opponents:
        return "opponent's";
    case TurnText::None:
        break;
    }
    return "none";
}

inline const char* PartName(ViewPart part) {
    switch (part) {
    case ViewPart::OwnBoard:
        return "own board";
    case ViewPart::Counters:
        return "counters";
    case ViewPart::OwnCounter:
        return "own counter";
    case ViewPart::EnemyCounter:
        return "enemy counter";
    case ViewPart::TurnText:
        return "turn text";
    case ViewPart::PlacingTexts:
        return "placing texts";
    }
    return "?";
}

inline const char* MessageName(GameMessage message) {
    switch (message) {
    case GameMessage::PlaceShipsFirst:
        return "place ships first";
    case GameMessage::Won:
        return "won";
    case GameMessage::Lost:
        return "lost";
    case GameMessage::CannotCreateServer:
        return "cannot create server";
    case GameMessage::PlayerJoined:
        return "player joined";
    case GameMessage::StartPlaying:
        return "start playing";
    case GameMessage::JoiningFailed:
        return "joining failed";
    case GameMessage::Unreachable:
        return "unreachable";
    case GameMessage::Ipv6Closed:
        return "ipv6 closed";
    case GameMessage::ConnectionLost:
        return "connection lost";
    case GameMessage::FleetsNotKept:
        return "fleets not kept";
    case GameMessage::RematchDeclined:
        return "rematch declined";
    case GameMessage::RematchWithdrawn:
        return "rematch withdrawn";
    case GameMessage::RematchUnanswered:
        return "rematch unanswered";
    case GameMessage::RematchCalledOff:
        return "rematch called off";
    }
    return "?";
}

inline const char* QuestionName(GameQuestion question) {
    switch (question) {
    case GameQuestion::EndConnection:
        return "end connection";
    case GameQuestion::GoFirst:
        return "go first";
    case GameQuestion::EndGame:
        return "end game";
    case GameQuestion::OfferRematch:
        return "offer rematch";
    case GameQuestion::AcceptRematch:
        return "accept rematch";
    case GameQuestion::KeepFleet:
        return "keep fleet";
    }
    return "?";
}

inline const char* OutcomeName(ShotOutcome outcome) {
    switch (outcome) {
    case ShotOutcome::Miss:
        return "miss";
    case ShotOutcome::Wound:
        return "wound";
    case ShotOutcome::Kill:
        return "kill";
    }
    return "?";
}

// The call the view sees for a line of the move log.
inline std::string MoveOf(Shooter shooter) {
    switch (shooter) {
    case Shooter::Player:
        return "move player";
    case Shooter::Computer:
        return "move computer";
    case Shooter::Opponent:
        return "move opponent";
    }
    return "move ?";
}

inline const char* CommandName(MenuCommand command) {
    switch (command) {
    case MenuCommand::Ships:
        return "ships";
    case MenuCommand::Single:
        return "single";
    case MenuCommand::Network:
        return "network";
    case MenuCommand::Help:
        return "help";
    }
    return "?";
}

// Whether calls holds these lines in this order, whatever comes between:
// for the orders a player sees, without tying a test to every repaint.
inline bool InOrder(const Calls& calls, const Calls& lines) {
    auto at = calls.begin();
    for (const std::string& line : lines) {
        at = std::find(at, calls.end(), line);
        if (at == calls.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// Writes down every call as a line; the status strip with the turn it would
// show then, and a message with the mode the game is in while it is open.
class FakeView final : public IGameView {
public:
    void Watch(const CGameController& controller) { m_controller = &controller; }
    // The next question is answered so; unasked questions are answered Yes.
    void Answer(bool yes) { m_answers.push_back(yes); }
    Calls Take() { return std::exchange(m_calls, {}); }

    void Repaint(ViewPart part) override { Add(std::string("repaint ") + PartName(part)); }
    void PaintNow() override { Add("paint now"); }
    void UpdateStatus() override {
        Add(std::string("status ") +
            (m_controller->ShowsTurnText() ? TurnName(m_controller->Turn()) : "-"));
    }
    void ShowMessage(GameMessage message, int rating) override {
        std::string line = std::string("message ") + MessageName(message);
        if (message == GameMessage::Won || message == GameMessage::Lost) {
            line += " " + std::to_string(rating);
        }
        Add(line + (m_controller->Mode() == GameMode::Over ? " over" : ""));
        if (onMessage) {
            onMessage(message);
        }
    }
    void ShowConnectFailure(net::DialFailure failure) override {
        Add("connect failed " + std::to_string(static_cast<int>(failure)));
    }
    bool Ask(GameQuestion question) override {
        Add(std::string("ask ") + QuestionName(question));
        if (m_answers.empty()) {
            return true;
        }
        const bool yes = m_answers.front();
        m_answers.pop_front();
        return yes;
    }
    void AppendMove(const MoveRecord& move) override {
        Add(MoveOf(move.shooter));
        log.push_back(move);
    }
    void ClearMoves() override {
        Add("clear moves");
        log.clear();
    }
    void ShowTalk(Speaker speaker, const std::string& text) override {
        Add((speaker == Speaker::Peer ? "peer says " : "player says ") + text);
    }
    void ShowTalkDropped() override { Add("talk dropped"); }
    void CueNewGame() override { Add("cue new game"); }
    void CueShot(ShotOutcome) override { Add("cue shot"); }
    void CueGameEnd(bool won) override { Add(won ? "cue won" : "cue lost"); }
    void ShowNewGame() override { Add("show new game"); }
    void UnlightButton(MenuCommand command) override {
        Add(std::string("unlight ") + CommandName(command));
    }
    void OpenAbout() override { Add("open about"); }
    void OpenNetworkDialog() override { Add("open network"); }
    void OpenSaveDialog() override { Add("open save"); }
    void FillServerList() override { Add("fill servers"); }
    void HideNetworkDialog() override { Add("hide network"); }
    // Written down when it changes, as the dialog changes its face.
    void ShowDialing(bool dialing) override {
        if (dialing != m_dialing) {
            Add(dialing ? "dialing" : "dialing ends");
        }
        m_dialing = dialing;
    }
    void ShowHostAddress(const std::string& dotted) override { Add("host " + dotted); }

    std::vector<MoveRecord> log; // the move log now
    // Runs while a message's box is open, as a player or the network might.
    std::function<void(GameMessage)> onMessage;

private:
    void Add(std::string line) { m_calls.push_back(std::move(line)); }

    const CGameController* m_controller = nullptr;
    bool m_dialing = false;
    std::deque<bool> m_answers;
    Calls m_calls;
};

// A connection that writes down what it is told to send and do, and
// serves or connects as it is set to.
class FakeLink final : public IGameLink {
public:
    NetResult CreateServer(bool) override {
        sent.push_back("create");
        listening = result == NetResult::Done;
        return result;
    }
    // A dial begins unless result is Failed; its end is the test's to report.
    NetResult ConnectToServer(int index) override {
        return Dial("connect " + std::to_string(index));
    }
    NetResult ConnectToTyped(const net::TypedServer& typed) override {
        return Dial("connect " + typed.host);
    }
    void CancelDial() override {
        sent.push_back("cancel dial");
        dialing = false;
    }
    void KeepJoinedPeer() override { sent.push_back("keep peer"); }
    void TurnAwayJoinedPeer() override {
        sent.push_back("turn away");
        playing = false;
    }
    void BeginGame() override { sent.push_back("begin"); }
    void SendShot(CellPos cell) override {
        sent.push_back("shot " + std::to_string(cell.col) + "," + std::to_string(cell.row));
    }
    void SendAnswer(ShotOutcome outcome) override {
        sent.push_back(std::string("answer ") + OutcomeName(outcome));
    }
    void DecideGame(bool tellPeerItLost) override {
        sent.push_back(tellPeerItLost ? "decided, peer lost" : "decided");
    }
    // A peer of today's bytes only: it speaks nothing beyond them, and says
    // hello only when a test gives it one.
    bool PeerSpeaks(net::PeerFeature) const override { return false; }
    const std::optional<net::Hello>& PeerHello() const override { return hello; }
    void SendPeerMessage(const net::PeerMessage&) override { sent.push_back("peer message"); }
    bool HasListeningSocket() const override { return listening; }
    bool HasGameSocket() const override { return playing; }
    std::string PeerAddress() const override { return playing ? "192.0.2.7" : ""; }
    void CloseConnection() override {
        sent.push_back("close");
        listening = false;
        playing = false;
        dialing = false;
    }

    NetResult result = NetResult::Done;
    bool listening = false;
    bool playing = false;
    bool dialing = false;
    std::vector<std::string> sent;
    std::optional<net::Hello> hello;

private:
    NetResult Dial(std::string line) {
        sent.push_back(std::move(line));
        dialing = result != NetResult::Failed;
        return dialing ? NetResult::Dialing : NetResult::Failed;
    }
};

// Every random fleet of a flow test comes from one seed, unless a test sets another.
constexpr unsigned FLOW_SEED = 20261225;

// The controller plays on the two boards, heard by the view, through link.
inline void WireUp(CGameController& controller, FakeView& view, CBoard& own, CBoard& enemy,
                   IGameLink& link) {
    view.Watch(controller);
    own.SetMode(BoardMode::OwnBoard);
    enemy.SetMode(BoardMode::EnemyBoard);
    own.SetOwner(&controller);
    enemy.SetOwner(&controller);
    controller.Attach(own, enemy, link);
    controller.Start();
}

// The fixture's parts are open to the cases' own helpers.
class GameControllerTest : public ::testing::Test {
public:
    explicit GameControllerTest(std::string fleetHistoryPath = {})
        : m_controller(m_view, std::move(fleetHistoryPath)) {
        WireUp(m_controller, m_view, m_own, m_enemy, m_link);
    }

    // The whole fleet placed for a game; what that told the view is dropped.
    void PlaceFleet() {
        m_controller.OnMenuCommand(MenuCommand::Ships);
        ASSERT_TRUE(m_own.FillFleetAtRandom());
        ASSERT_TRUE(m_own.IsPlaced());
        m_view.Take();
        m_link.sent.clear();
    }

    // A game against the computer at level, the player first.
    void StartSingleGame(ComputerLevel level = ComputerLevel::Normal) {
        PlaceFleet();
        m_controller.ChooseLevel(level);
        m_controller.OnMenuCommand(MenuCommand::Single);
        ASSERT_EQ(m_controller.Mode(), GameMode::VsComputer);
        m_view.Take();
    }

    // The first cell of board, row by row, that holds code.
    static std::optional<CellPos> FirstCell(const CBoard& board, CellCode code) {
        for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
            const CellPos pos{cell % BOARD_SIZE, cell / BOARD_SIZE};
            if (board.Cell(pos.col, pos.row) == code) {
                return pos;
            }
        }
        return std::nullopt;
    }

    // The player fires at the first cell of the enemy board that holds code.
    void FireAtFirst(CellCode code) {
        const std::optional<CellPos> target = FirstCell(m_enemy, code);
        ASSERT_TRUE(target) << "no cell holds " << code;
        FireAt(*target);
    }

    // The player clicks a cell of the enemy board.
    void FireAt(CellPos cell) { m_enemy.OnLeftButton({cell.col, cell.row}); }

    // A network game joined in role, with the whole fleet placed; what that
    // told the view and the link is dropped.
    void JoinNetworkGame(NetRole role) {
        PlaceFleet();
        if (role == NetRole::Server) {
            m_controller.CreateServer(false);
            m_link.playing = true;
            m_controller.OnPeerJoined();
        } else {
            m_controller.ConnectToServer(0);
            m_link.dialing = false;
            m_link.playing = true;
            m_controller.OnConnected();
        }
        ASSERT_EQ(m_controller.Mode(), GameMode::Network);
        m_view.Take();
        m_link.sent.clear();
    }

    // The player's shots so far as the accuracy that the game rates.
    void SetPlayersShots(int hits, int shots) {
        ChangePosition(m_enemy, &BoardPosition::hits, hits);
        ChangePosition(m_enemy, &BoardPosition::shots, shots);
    }

    // In a game against the computer: the player's next shot sinks the
    // computer's last ship, or misses for the computer to sink the player's.
    void WinWithTheNextShot(int hits, int shots) {
        LeaveOneDecker(m_enemy, hits, shots);
        m_view.Take();
        FireAt({0, 0});
    }
    void LoseToTheComputersNextShot() {
        LeaveOneDeck(m_own);
        m_view.Take();
        FireAtFirst(CELL_WATER);
    }

    FakeView m_view;
    FakeLink m_link;
    testsupport::SeededBoardHost m_host{FLOW_SEED};
    CBoard m_own{&m_host};
    CBoard m_enemy{&m_host};
    CGameController m_controller;
};

} // namespace flowtest
