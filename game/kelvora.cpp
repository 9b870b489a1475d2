#include "game/kelvora.h"

#include "game/kelvoradlg.h"
#include "platform/termination.h"

bool CKelvoraApp::InitInstance() {
    CKelvoraDlg dialog;
    m_mainWnd = &dialog;
    dialog.OnInitDialog();
    // A killed session ends the game the same way as its close button.
    platform::OnTerminationSignal([&dialog] { dialog.DestroyWindow(); });
    platform::RunModal(dialog);
    platform::OnTerminationSignal(nullptr);
    m_mainWnd = nullptr;
    return false;
}
