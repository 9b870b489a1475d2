// The ends of a game against the computer reached through the main window,
// as the last shots would reach them: the player first, the whole fleet
// placed (at random, unless it was placed already), the boxes answered by
// whatever the test has set up.
#pragma once

#include "boardtext.h"
#include "kelvoradlg.h"

namespace testsupport {

inline void StartComputerGame(CKelvoraDlg& window) {
    if (!window.OwnField().Board().IsPlaced()) {
        window.OnMenuCommand(MenuCommand::Ships);
        window.OwnField().Board().FillFleetAtRandom();
    }
    window.OnMenuCommand(MenuCommand::Single);
}

// Won by the shot that sinks the computer's last ship, which leaves the
// player with hits of shots (a hit at least).
inline void WinAgainstTheComputer(CKelvoraDlg& window, int hits, int shots) {
    StartComputerGame(window);
    LeaveOneDecker(window.EnemyField().Board(), hits - 1, shots - 1);
    window.EnemyField().PressCell(0, 0);
}

// Lost by the player's miss, which leaves the player with hits of shots, and
// the computer's shot that sinks the player's last ship.
inline void LoseToTheComputer(CKelvoraDlg& window, int hits, int shots) {
    StartComputerGame(window);
    LeaveOneDecker(window.EnemyField().Board(), hits, shots - 1);
    LeaveOneDeck(window.OwnField().Board());
    window.EnemyField().PressCell(9, 9);
}

} // namespace testsupport
