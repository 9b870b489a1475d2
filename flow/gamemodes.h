// Game modes of the controller and the areas and contents of the main window,
// each a type of its own with the numbers the game has always used.
#pragma once

// Numbered on from 1003.
enum GameMode : int { GAME_PLACING = 1003, GAME_VS_COMPUTER, GAME_OVER, GAME_NETWORK };

// Areas of the main window's client area for a press on its background,
// numbered on from 19004; HIT_SOUND is the caption key that turns sound on
// and off.
enum HitArea : int {
    HIT_CLOSE = 19004,
    HIT_MINIMIZE,
    HIT_BACKGROUND,
    HIT_PANEL_BUTTON,
    HIT_PANEL_TAB,
    HIT_SOUND
};

// The side panel widens the window by this many pixels.
constexpr int PANEL_WIDTH = 150;
// The leftmost caption key (sound) begins this many pixels left of the
// window's right edge; the keys right of it are 24 pixels apart.
constexpr int CAPTION_KEYS_LEFT = 93;

// What the side panel shows.
enum PanelContent : int { PANEL_MOVES = 10000, PANEL_CHAMPIONS = 10001 };
