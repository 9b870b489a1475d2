// The main window's sound key: S or the caption key with the speaker turns
// the game's sounds on or off, and the key shows which.
#include "kelvoradlg.h"

void CKelvoraDlg::ToggleSound() {
    m_sounds.Toggle();
    DrawCaptionButtons();
    const int w = GetClientRect().width();
    RepaintRect(w - CAPTION_KEYS_LEFT, 1, w - CAPTION_KEYS_LEFT + 20, 21);
    LayoutCaptionSpots();
}
