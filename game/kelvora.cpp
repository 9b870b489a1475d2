#include "game/kelvora.h"

#include "game/kelvoradlg.h"
#include "platform/termination.h"

bool CKelvoraApp::InitInstance() {
    CKelvoraDlg dialog;
    m_mainWnd = &dialog;
    dialog.OnInitDialog();
    // A killed session ends the game the same way as a window manager's
    // close, whatever box is open.
    platform::OnTerminationSignal([&dialog] { dialog.RequestClose(); });
    platform::RunModal(dialog);
    platform::OnTerminationSignal(nullptr);
    m_mainWnd = nullptr;
    return false;
}
