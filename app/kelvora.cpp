/*
 * Settles the champions table's path, then opens the main window and runs it modally, all within
 * one call that owns the window as a local.
 */
#include "kelvora.h"

#include "datafolder.h"
#include "firstframe.h"
#include "kelvoradlg.h"
#include "messagebox.h"
#include "termination.h"

#include <QCoreApplication>
#include <QFile>

namespace {

struct ApplicationText {
    Q_DECLARE_TR_FUNCTIONS(Application)
};

} // namespace

bool CKelvoraApp::InitInstance() {
    // Without a folder PrepareFolder is not called and the start counts as ready.
    const bool folderReady = !m_tableFolder || platform::PrepareFolder(*m_tableFolder);
    std::string dataFilePath = CHAMPIONS_FILE_NAME;
    // A ready folder "/x" gives "/x/" plus the file name; a failed one gives an empty path.
    if (m_tableFolder) {
        dataFilePath = folderReady ? *m_tableFolder + "/" + CHAMPIONS_FILE_NAME : std::string();
    }
    CKelvoraDlg dialog(m_network, dataFilePath);
    m_mainWnd = &dialog;
    dialog.OpenWindow();
    platform::AfterFirstFrame(dialog, [&dialog] { dialog.CreateDialogsAndNetwork(); });
    // A killed session ends the game the same way as a window manager's
    // close, whatever box is open.
    platform::OnTerminationSignal([&dialog] { dialog.RequestClose(); });
    // Only a set folder can fail, so m_tableFolder holds a value here.
    if (!folderReady) {
        platform::MessageBox(ApplicationText::tr("Cannot create the folder '%1' or write into it. "
                                                 "The champions table is not kept.")
                                 .arg(QFile::decodeName(m_tableFolder->c_str())));
    }
    platform::RunModal(dialog);
    // The handler and m_mainWnd refer to the local dialog, so both are cleared before it is
    // destroyed on return.
    platform::OnTerminationSignal(nullptr);
    m_mainWnd = nullptr;
    return false;
}
