// The commands of the main window's menu buttons, with the numbers the game
// has always given them, on from 19000.
#pragma once

enum MenuCommand : int { MENU_SHIPS = 19000, MENU_SINGLE, MENU_NETWORK, MENU_HELP };
