// CKelvoraApp runs the program: it builds the main window, runs it until it is
// destroyed and then lets the program end.
#pragma once

#include "net/network.h"

#include <optional>
#include <string>

class CKelvoraDlg;

class CKelvoraApp {
public:
    // Returns false: the program ends when the main window is gone. A table
    // folder that cannot be made ready leaves the game without its table, and
    // the player is told so once.
    bool InitInstance();

    CKelvoraDlg* m_mainWnd = nullptr;
    // Where "Data.dat" is kept; nothing for the current directory.
    std::optional<std::string> m_tableFolder;
    // Where copies meet: the game's own ports unless a test picks others.
    NetworkConfig m_network;
};
