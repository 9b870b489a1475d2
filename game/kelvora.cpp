/*
 * Prepares the table folder, then runs the main window, a local of one function, from set-up to
 * its end.
 */
#include "game/kelvora.h"

#include "game/kelvoradlg.h"
#include "platform/datafolder.h"
#include "platform/messagebox.h"
#include "platform/termination.h"

#include <QFile>

namespace {

const char* const TABLE_NOT_KEPT =
    "Не удалось создать папку «%1» или записать в неё. Таблица чемпионов не сохраняется.";

} // namespace

bool CKelvoraApp::InitInstance() {
    // No folder set counts as ready, so the warning below never dereferences an empty optional.
    const bool folderReady = !m_tableFolder || platform::PrepareFolder(*m_tableFolder);
    CKelvoraDlg dialog(m_network);
    m_mainWnd = &dialog;
    // Set before OnInitDialog, which opens the data file; an empty path means no table is kept.
    if (m_tableFolder) {
        dialog.m_dataFilePath =
            folderReady ? *m_tableFolder + "/" + CHAMPIONS_FILE_NAME : std::string();
    }
    dialog.OnInitDialog();
    // A killed session ends the game the same way as a window manager's
    // close, whatever box is open.
    platform::OnTerminationSignal([&dialog] { dialog.RequestClose(); });
    if (!folderReady) {
        platform::MessageBox(
            QString::fromUtf8(TABLE_NOT_KEPT).arg(QFile::decodeName(m_tableFolder->c_str())));
    }
    platform::RunModal(dialog);
    // The handler holds a reference to the local dialog, so it is dropped before that dies.
    platform::OnTerminationSignal(nullptr);
    m_mainWnd = nullptr;
    return false;
}
