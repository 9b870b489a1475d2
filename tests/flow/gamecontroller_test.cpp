// The game's flow headless: placing, starting games, turns and the
// computer's turn cycle, told to a view that writes everything down.
#include "flow_fixture.h"

#include <algorithm>
#include <functional>

namespace {

using namespace flowtest;

// Checks which calls the game controller makes to its view and its link, and what state it is left
// in, as menu commands, shots and network events reach it. The fixture holds the controller, both
// boards, a recording view and a fake link, and its helpers bring the game to the point a test
// needs. Taking the view's calls also empties its record, so each check sees just what happened
// since the last one. Answers to questions are set before the command that asks, because the
// controller asks while that command runs.
TEST_F(GameControllerTest, StartsWithThePlayerPlacingAndTheTurnHis) {
    EXPECT_EQ(m_controller.Mode(), GameMode::Placing);
    EXPECT_TRUE(m_controller.IsMyTurn());
    EXPECT_FALSE(m_controller.ShowsTurnText());
    EXPECT_EQ(m_controller.Placing().text, PlacingText::None) << "no placing begun yet";
    EXPECT_TRUE(m_view.Take().empty());
}

TEST_F(GameControllerTest, PlacingByHandSaysTheNextShipUntilTheFleetIsReady) {
    m_controller.OnMenuCommand(MenuCommand::Ships);
    EXPECT_EQ(m_view.Take(), (Calls{"clear moves", "repaint placing texts", "status -",
                                    "repaint counters", "show new game", "cue new game"}));
    PlacingStatus placing = m_controller.Placing();
    EXPECT_EQ(placing.text, PlacingText::NextShip);
    EXPECT_EQ(placing.shipLength, LONGEST_SHIP);
    EXPECT_EQ(placing.shipsLeft, FLEET_SHIPS);
    EXPECT_TRUE(m_controller.ShowsTurnHint());

    // The longest ship goes down here, so the next one is 3 long and one fewer is left to place.
    m_own.OnMouseMove({0, 0});
    m_own.OnLeftButton({0, 0});
    placing = m_controller.Placing();
    EXPECT_EQ(placing.shipLength, 3);
    EXPECT_EQ(placing.shipsLeft, FLEET_SHIPS - 1);
    EXPECT_EQ(m_view.Take(), Calls{"status -"}) << "the strip follows each ship";

    // The random fill completes a fleet already begun by hand: the ship placed above is on the
    // board when it starts.
    ASSERT_TRUE(m_own.FillFleetAtRandom());
    EXPECT_EQ(m_controller.Placing().text, PlacingText::FleetReady);
    EXPECT_FALSE(m_controller.ShowsTurnHint());
}

// Neither game starts before the whole fleet is placed; the button goes dark
// after the message, and nothing else changes.
TEST_F(GameControllerTest, GamesNeedTheWholeFleetPlacedFirst) {
    // The order matters, as both rounds share one board: the first needs it still idle, and the
    // second moves it to placing for good.
    for (const bool placingBegun : {false, true}) {
        SCOPED_TRACE(placingBegun ? "placing begun" : "nothing placed");
        if (placingBegun) {
            m_controller.OnMenuCommand(MenuCommand::Ships);
            // Drops the calls that beginning to place made, so that the exact comparison below
            // sees just the refusal.
            m_view.Take();
        }
        for (const MenuCommand command : {MenuCommand::Single, MenuCommand::Network}) {
            m_controller.OnMenuCommand(command);
            EXPECT_EQ(m_view.Take(), (Calls{"message place ships first",
                                            std::string("unlight ") + CommandName(command)}));
            EXPECT_EQ(m_controller.Mode(), GameMode::Placing);
        }
        EXPECT_EQ(m_own.State(), placingBegun ? BoardState::Placing : BoardState::Idle);
    }
}

// The fleet at random, as the A key and "Place your ships first" place it:
// before any placing the board is made ready for it first; during a game
// nothing changes.
TEST_F(GameControllerTest, TheFleetAtRandomOnlyOutsideAGame) {
    // The random fleet must work from an idle board, with no Ships command before it.
    ASSERT_EQ(m_own.State(), BoardState::Idle);
    EXPECT_TRUE(m_controller.PlaceFleetAtRandom());
    EXPECT_TRUE(m_own.IsPlaced());
    EXPECT_EQ(CountCells(m_own, CELL_DECK), FLEET_DECKS);
    EXPECT_EQ(m_controller.Placing().text, PlacingText::FleetReady);
    EXPECT_FALSE(m_controller.PlaceFleetAtRandom()) << "the fleet is whole";

    StartSingleGame();
    // Lists the deck cells row by row: the cell number BOARD_SIZE + 2 gives column 2, row 1. The
    // fixed order lets two lists be compared directly.
    const auto decks = [this] {
        std::vector<CellPos> at;
        for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
            if (m_own.Cell(cell % BOARD_SIZE, cell / BOARD_SIZE) == CELL_DECK) {
                at.push_back({cell % BOARD_SIZE, cell / BOARD_SIZE});
            }
        }
        return at;
    };
    const std::vector<CellPos> fleet = decks();
    EXPECT_FALSE(m_controller.PlaceFleetAtRandom());
    // Positions are compared and not a count, since a fleet placed anew would have just as many
    // decks.
    EXPECT_EQ(decks(), fleet);
    EXPECT_EQ(m_controller.Mode(), GameMode::VsComputer);
}

// With the player first, the enemy board already holds the computer's whole fleet and is open to
// aim at, while the own board has taken no shot.
TEST_F(GameControllerTest, ASingleGameWithThePlayerFirst) {
    PlaceFleet();
    m_view.Answer(true);
    m_controller.OnMenuCommand(MenuCommand::Single);
    EXPECT_EQ(m_link.sent, std::vector<std::string>{"close"}) << "a local game ends what ran";
    // The calls are matched in order with others allowed between them, so this pins the sequence
    // and not the full list.
    EXPECT_TRUE(InOrder(m_view.Take(), {"ask go first", "clear moves", "unlight single",
                                        "status yours", "show new game", "cue new game"}));
    EXPECT_EQ(m_controller.Mode(), GameMode::VsComputer);
    EXPECT_FALSE(m_controller.IsComputerFirst());
    EXPECT_EQ(m_controller.Turn(), TurnText::Yours);
    EXPECT_EQ(m_enemy.State(), BoardState::Aiming);
    EXPECT_EQ(CountCells(m_enemy, CELL_DECK), FLEET_DECKS);
    EXPECT_EQ(m_own.Shots(), 0);
    EXPECT_EQ(m_controller.LevelShown(), ComputerLevel::Normal);
}

// The computer's opening shots reach the log after it was cleared and before
// the player's turn begins, each heard; the own board is repainted once.
TEST_F(GameControllerTest, ASingleGameWithTheComputerFirst) {
    PlaceFleet();
    m_view.Answer(false);
    m_controller.OnMenuCommand(MenuCommand::Single);
    EXPECT_TRUE(m_controller.IsComputerFirst());
    // The computer's whole opening turn runs inside the menu command, so the turn is the player's
    // again by the time it returns.
    EXPECT_TRUE(m_controller.IsMyTurn());
    // Without a shot the loop below would add nothing, and the test would pass without showing the
    // computer had fired.
    ASSERT_GT(m_own.Shots(), 0);
    const Calls calls = m_view.Take();
    Calls heard{"ask go first", "clear moves"};
    // The number of opening shots varies with the computer's hits, so the expected list is built
    // from the board's count. Three shots give 2 calls before, 6 for the shots and 3 after, 11 in
    // all.
    for (int shot = 0; shot < m_own.Shots(); ++shot) {
        heard.insert(heard.end(), {MoveOf(Shooter::Computer), "cue shot"});
    }
    heard.insert(heard.end(), {"status yours", "show new game", "cue new game"});
    EXPECT_TRUE(InOrder(calls, heard));
    // The ordered match lets extra calls through, so the exact count is what rules out a shot
    // heard twice.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "cue shot"), m_own.Shots());
    EXPECT_EQ(m_view.log.size(), static_cast<std::size_t>(m_own.Shots()));
    EXPECT_EQ(m_enemy.State(), BoardState::Aiming);
}

// A miss hands the turn to the computer: the strip names it while it fires,
// and the player has the turn back once it has missed.
TEST_F(GameControllerTest, APlayersMissRunsTheComputersTurnAndHandsTheTurnBack) {
    StartSingleGame();
    // A water cell is a certain miss, which is what passes the turn.
    FireAtFirst(CELL_WATER);
    const Calls calls = m_view.Take();
    EXPECT_TRUE(InOrder(calls, {MoveOf(Shooter::Player), "cue shot", "status computer's",
                                MoveOf(Shooter::Computer), "status yours"}));
    // The ordered match would accept calls after the last one listed; this makes the player's turn
    // the final word.
    EXPECT_EQ(calls.back(), "status yours");
    // One entry is the player's miss and the rest are the computer's shots: two hits and a miss
    // from it make 4.
    EXPECT_EQ(m_view.log.size(), static_cast<std::size_t>(1 + m_own.Shots()));
    EXPECT_TRUE(m_controller.IsMyTurn());
    EXPECT_EQ(m_enemy.State(), BoardState::Aiming);
}

// A hit gives the computer no turn, so the own board stays without shots. Firing again at the same
// cell, read back from the log, adds no entry.
TEST_F(GameControllerTest, AHitKeepsThePlayersTurn) {
    StartSingleGame();
    FireAtFirst(CELL_DECK);
    EXPECT_EQ(m_own.Shots(), 0);
    EXPECT_TRUE(m_controller.IsMyTurn());
    EXPECT_EQ(m_view.log.size(), 1u);
    EXPECT_EQ(m_view.log[0].result, ShotOutcome::Wound);
    FireAt({m_view.log[0].col, m_view.log[0].row});
    EXPECT_EQ(m_view.log.size(), 1u) << "a cell shot at is no shot";
}

// A local game would end the connection: the player is asked, the button
// dark first; No keeps the connection and changes nothing.
TEST_F(GameControllerTest, ALocalGameAsksBeforeItEndsTheConnection) {
    struct Case {
        const char* name;
        bool listening;
        bool playing;
        bool yes;
    };
    for (const Case& c :
         {Case{"serving, kept", true, false, false}, Case{"playing, kept", false, true, false},
          Case{"playing, ended", false, true, true}}) {
        SCOPED_TRACE(c.name);
        // Placed anew each round, so that the deck count at the end shows whether this round's
        // command cleared the board.
        PlaceFleet();
        m_link.listening = c.listening;
        m_link.playing = c.playing;
        m_link.sent.clear();
        m_view.Answer(c.yes);
        m_controller.OnMenuCommand(MenuCommand::Ships);
        const Calls calls = m_view.Take();
        // Stops here when there are fewer than two calls, as the range below would otherwise run
        // past the end.
        ASSERT_GE(calls.size(), 2u);
        // Just the first two calls are compared, because after a yes the calls of a new placing
        // follow them.
        EXPECT_EQ((Calls{calls.begin(), calls.begin() + 2}),
                  (Calls{"unlight ships", "ask end connection"}));
        EXPECT_EQ(m_link.sent,
                  c.yes ? std::vector<std::string>{"close"} : std::vector<std::string>{});
        EXPECT_EQ(CountCells(m_own, CELL_DECK), c.yes ? 0 : FLEET_DECKS)
            << "placing starts anew only once the connection has ended";
    }
}

// A dial runs while the window does: the dialog shows it from its start to
// whatever ends it, and only a dial that connected starts a game.
TEST_F(GameControllerTest, ADialIsShownUntilItConnectsFailsOrIsGivenUp) {
    // One way for a dial to end. The function gets the running test, so it can act on the link,
    // the view or the controller as that ending would.
    struct Case {
        const char* name;
        std::function<void(GameControllerTest&)> end;
        Calls seen;                    // the first calls after "dialing"
        std::vector<std::string> sent; // after the connect
        GameMode mode;
    };
    const Case cases[] = {
        {"connected",
         [](GameControllerTest& t) {
             // The link must already count as playing when the controller is told of the
             // connection.
             t.m_link.playing = true;
             t.m_controller.OnConnected();
         },
         {"dialing ends", "hide network", "repaint turn text", "message start playing"},
         {"begin"},
         GameMode::Network},
        {"refused",
         [](GameControllerTest& t) { t.m_controller.OnDialFailed(net::DialFailure::Refused); },
         {"dialing ends", "connect failed 4"},
         {},
         GameMode::Placing},
        {"lost before it was told",
         [](GameControllerTest& t) { t.m_controller.OnConnectionLost(); },
         {"dialing ends", "message connection lost"},
         {},
         GameMode::Placing},
        {"cancelled",
         [](GameControllerTest& t) { t.m_controller.CancelDial(); },
         {"dialing ends"},
         {"cancel dial"},
         GameMode::Placing},
        {"a single game instead",
         [](GameControllerTest& t) {
             // Starting a local game closes the link instead of cancelling the dial, so the
             // expected message is "close".
             t.m_view.Answer(true);
             t.m_controller.OnMenuCommand(MenuCommand::Single);
         },
         {"dialing ends"},
         {"close"},
         GameMode::VsComputer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier round may have ended in a game, so each one starts again from a placed fleet.
        PlaceFleet();
        m_link.sent.clear();
        m_controller.ConnectToTyped({"server.example", std::nullopt});
        EXPECT_EQ(m_view.Take(), Calls{"dialing"});
        // Whatever ran before is closed ahead of the new dial.
        EXPECT_EQ(m_link.sent, (std::vector<std::string>{"close", "connect server.example"}));
        m_link.sent.clear();
        c.end(*this);
        const Calls seen = m_view.Take();
        // Compares as many calls as the case lists and ignores later ones. The smaller size keeps
        // the range valid: if 2 calls came where 4 are expected, the lists differ in length and
        // the check fails.
        EXPECT_EQ(Calls(seen.begin(), seen.begin() + std::min(seen.size(), c.seen.size())), c.seen);
        EXPECT_EQ(m_link.sent, c.sent);
        EXPECT_EQ(m_controller.Mode(), c.mode);
        // The connected case leaves the link playing, which must not carry over into the next
        // round.
        m_link.CloseConnection();
    }
}

// A dial that cannot even begin says so at once, and nothing is dialled.
TEST_F(GameControllerTest, ADialThatCannotBeginFailsAtOnce) {
    PlaceFleet();
    // Set before the dial, so that the link's very first answer is the failure.
    m_link.result = NetResult::Failed;
    m_controller.ConnectToServer(0);
    // The exact match also shows that the dialing dialog never appeared.
    EXPECT_EQ(m_view.Take(), Calls{"connect failed 0"});
    EXPECT_FALSE(m_link.dialing);
}

TEST_F(GameControllerTest, TheNetworkGameOpensItsDialogOnAnEmptyEnemyBoard) {
    PlaceFleet();
    // Marks the enemy board first; on a board already empty, the check for water everywhere would
    // prove nothing.
    DrawBoard(m_enemy, {"xo"});
    m_controller.OnMenuCommand(MenuCommand::Network);
    EXPECT_EQ(m_view.Take(), (Calls{"clear moves", "fill servers", "open network"}));
    EXPECT_EQ(CountCells(m_enemy, CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_TRUE(m_link.sent.empty()) << "the dialog asks before a connection ends";
    m_controller.OnMenuCommand(MenuCommand::Help);
    EXPECT_EQ(m_view.Take(), Calls{"open about"});
}

// The status strip's turn text in every mode, each reached as a game
// reaches it.
TEST_F(GameControllerTest, TheTurnTextFollowsModeAndTurn) {
    // A way to reach a mode, and what the strip shows there. The lambdas capture nothing, so a
    // plain function pointer can hold them.
    struct Case {
        const char* name;
        void (*reach)(GameControllerTest& test);
        bool shown;
        TurnText turn;
    };
    const Case cases[] = {
        {"placing", [](GameControllerTest&) {}, false, TurnText::Yours},
        {"server's turn", [](GameControllerTest& t) { t.JoinNetworkGame(NetRole::Server); }, true,
         TurnText::Yours},
        {"client waits", [](GameControllerTest& t) { t.JoinNetworkGame(NetRole::Client); }, true,
         TurnText::Opponents},
        {"turn passed",
         [](GameControllerTest& t) {
             t.JoinNetworkGame(NetRole::Server);
             t.FireAt({0, 0});
             // The server has the first turn, so it must fire and be told of a miss before the
             // turn passes.
             t.m_controller.OnPeerAnswer(ShotOutcome::Miss);
         },
         true, TurnText::Opponents},
        {"turn back",
         [](GameControllerTest& t) {
             t.JoinNetworkGame(NetRole::Client);
             // The client waits at first; the peer's shot into water is a miss and brings the turn
             // over.
             t.m_controller.OnPeerShot(*FirstCell(t.m_own, CELL_WATER));
         },
         true, TurnText::Yours},
        {"connection lost in the peer's turn",
         [](GameControllerTest& t) {
             t.JoinNetworkGame(NetRole::Client);
             t.m_controller.OnConnectionLost();
         },
         false, TurnText::None},
        {"placing in the peer's turn",
         [](GameControllerTest& t) {
             t.JoinNetworkGame(NetRole::Client);
             t.m_controller.OnMenuCommand(MenuCommand::Ships);
         },
         false, TurnText::None},
        {"against the computer", [](GameControllerTest& t) { t.StartSingleGame(); }, true,
         TurnText::Yours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoinNetworkGame(NetRole::Server); // every case starts from the player's turn
        // Leaves that network game for placing, so a case that does nothing more finds the text
        // hidden.
        m_controller.OnMenuCommand(MenuCommand::Ships);
        c.reach(*this);
        EXPECT_EQ(m_controller.ShowsTurnText(), c.shown);
        // The turn is compared just where it is shown; in the hidden cases the value in the table
        // is not read.
        if (c.shown) {
            EXPECT_STREQ(TurnName(m_controller.Turn()), TurnName(c.turn));
        }
    }
}

} // namespace
