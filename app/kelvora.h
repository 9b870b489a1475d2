// CKelvoraApp runs the program: it builds the main window, runs it until it is
// destroyed and then lets the program end.
#pragma once

#include "network.h"

#include <optional>
#include <string>
#include <utility>

class CKelvoraDlg;

class CKelvoraApp {
public:
    // tableFolder is where "Data.dat" is kept, nothing for the current
    // directory; network is where copies meet, the game's own ports unless a
    // test picks others.
    explicit CKelvoraApp(std::optional<std::string> tableFolder, NetworkConfig network = {})
        : m_tableFolder(std::move(tableFolder)), m_network(network) {}

    // Returns false: the program ends when the main window is gone. A table
    // folder that cannot be made ready leaves the game without its table, and
    // the player is told so once.
    bool InitInstance();

    // The main window while InitInstance runs it, else null.
    CKelvoraDlg* MainWindow() const { return m_mainWnd; }

private:
    CKelvoraDlg* m_mainWnd = nullptr;
    std::optional<std::string> m_tableFolder;
    NetworkConfig m_network;
};
