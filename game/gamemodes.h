// Game modes of the controller and the areas and contents of the main window.
// The menu commands of the picture buttons travel with GE_MENU and live
// beside it.
#pragma once

#include "board/gameevents.h"

constexpr int GAME_PLACING = 1003;
constexpr int GAME_VS_COMPUTER = 1004;
constexpr int GAME_OVER = 1005;
constexpr int GAME_NETWORK = 1006;

// Areas of the main window's client area for a press on its background.
constexpr int HIT_CLOSE = 19004;
constexpr int HIT_MINIMIZE = 19005;
constexpr int HIT_BACKGROUND = 19006;
constexpr int HIT_PANEL_BUTTON = 19007;
constexpr int HIT_PANEL_TAB = 19008;
constexpr int HIT_SOUND = 19009; // the caption key that turns sound on and off

// The side panel widens the window by this many pixels.
constexpr int PANEL_WIDTH = 150;

// What the side panel shows.
constexpr int PANEL_MOVES = 10000;
constexpr int PANEL_CHAMPIONS = 10001;
