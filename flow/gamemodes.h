// Game modes of the controller and the areas and contents of the main window,
// each a type of its own.
#pragma once

enum class GameMode { Placing, VsComputer, Over, Network };

// Areas of the main window's client area for a press on its background;
// Sound is the caption key that turns sound on and off.
enum class HitArea { Close, Minimize, Background, PanelButton, PanelTab, Sound };

// The side panel widens the window by this many pixels.
constexpr int PANEL_WIDTH = 150;
// The leftmost caption key (sound) begins this many pixels left of the
// window's right edge; the keys right of it are 24 pixels apart.
constexpr int CAPTION_KEYS_LEFT = 93;

// What the side panel shows; the talk only while a game connection runs.
enum class PanelContent { Moves, Champions, Talk };
