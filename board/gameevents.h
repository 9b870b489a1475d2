// The owner notifications (WM_GAMEEVENT codes), the menu commands that travel
// with GE_MENU, and the interface through which boards, buttons, dialogs and
// the network layer report to the main window.
// Every notification is synchronous: the sender waits until it was handled, so
// pointers to the sender's locals stay valid.
#pragma once

#include <cstdint>

constexpr int WM_GAMEEVENT = 1025; // WM_USER + 1

constexpr int GE_LOST = 13334;
constexpr int GE_COMPUTER_TURN = 13335;
constexpr int GE_WON = 13336;
constexpr int GE_KILLS_CHANGED = 13337;
constexpr int GE_REFRESH = 13338;
constexpr int GE_STATUS_CHANGED = 13339;
constexpr int GE_YOUR_TURN = 13340;
constexpr int GE_FLEET_LOST = 13341;
constexpr int GE_SET_TURN = 13342;
constexpr int GE_SEND = 13343;
constexpr int GE_FILL_BACKGROUND = 13344;
constexpr int GE_MENU = 13345;
constexpr int GE_MOVE = 13347;
constexpr int GE_NEW_NETWORK_GAME = 13348;
constexpr int GE_ADD_CHAMPION = 13350;
// The own board's hand placement placed ships: the next ship has changed.
constexpr int GE_FLEET_CHANGED = 13351;

// Menu commands, the argument of GE_MENU.
constexpr int MENU_SHIPS = 19000;
constexpr int MENU_SINGLE = 19001;
constexpr int MENU_NETWORK = 19002;
constexpr int MENU_HELP = 19003;

// The receiver of WM_GAMEEVENT. arg is 0, a code, or a pointer to a record
// (MoveRecord, SendBuffer, a drawing surface, a name) on the sender's stack.
class IGameEventSink {
public:
    virtual std::intptr_t OnGameEvent(int code, std::intptr_t arg) = 0;

protected:
    ~IGameEventSink() = default;
};
