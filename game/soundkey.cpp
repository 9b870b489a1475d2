// The main window's sound key: S or the caption key with the speaker turns
// the game's sounds on or off, and the key shows which.
#include "game/kelvoradlg.h"

void CKelvoraDlg::ToggleSound() {
    m_sounds.Toggle();
    DrawCaptionButtons();
    RepaintRect(width() - 93, 1, width() - 73, 21);
    LayoutCaptionSpots();
}
